/*
 * Builds the title and the record lines that the sorted listing uses both on screen and on paper.
 * A line is laid out straight from the record's bytes through the field positions below, without
 * unpacking the record.
 */
#include "histfile/SortedListing.h"

#include "datafiles/Money.h"
#include "toolkit/ReportLine.h"

namespace duebook {

std::string SortedListingTitle(Clock& clock, const std::string& sequenceName) {
  return "HISTORY FILE LISTING <<" + sequenceName + ">> SEQUENCE * AS OF " + clock.Date() + " * " +
         clock.Time();
}

namespace {

using ListedField = RecordField<PayableRecord>;
// Prefetch and Of use the same five fields; one added to Of belongs in Prefetch too.
const ListedField kListedVendorNumber = FieldOf(&PayableRecord::vendorNumber);
const ListedField kListedVendorName = FieldOf(&PayableRecord::vendorName);
const ListedField kListedCheckNumber = FieldOf(&PayableRecord::checkNumber);
const ListedField kListedDatePaid = FieldOf(&PayableRecord::datePaid);
const ListedField kListedPaymentAmount = FieldOf(&PayableRecord::paymentAmount);

}  // namespace

void SortedListingLine::Prefetch(const RecordView& records, long n) {
  PrefetchFields(records, n,
                 {&kListedVendorNumber, &kListedVendorName, &kListedCheckNumber, &kListedDatePaid,
                  &kListedPaymentAmount});
}

std::string_view SortedListingLine::Of(std::string_view record, std::size_t lastColumn) {
  constexpr int kAmountColumn = 70;
  const Cents paid = CentsValue(BytesOf(record, kListedPaymentAmount));
  // On screen the amount gets the cells from column 70 to lastColumn, so 78 leaves 78 + 1 - 70 =
  // 9. The width is unsigned, so a lastColumn below 69 would wrap round to a huge number.
  const std::string_view amount =
      lastColumn == kUnboundedLine
          ? amount_.Format(paid, AmountFormat::kFloatingDollar)
          : amount_.FormatIn(paid, AmountFormat::kFloatingDollar, lastColumn + 1 - kAmountColumn);
  return LayOut(line_,
                {{3, BytesOf(record, kListedVendorNumber)},
                 {12, BytesOf(record, kListedVendorName)},
                 {48, BytesOf(record, kListedCheckNumber)},
                 {58, BytesOf(record, kListedDatePaid)},
                 {kAmountColumn, amount}},
                lastColumn);
}

}  // namespace duebook
