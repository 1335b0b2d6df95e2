#include "histfile/SortedListing.h"

#include "datafiles/Money.h"
#include "toolkit/ReportLine.h"

namespace duebook {

std::string SortedListingTitle(Clock& clock, const std::string& sequenceName) {
  return "HISTORY FILE LISTING <<" + sequenceName + ">> SEQUENCE * AS OF " + clock.Date() + " * " +
         clock.Time();
}

std::string_view SortedListingLine::Of(std::string_view record, std::size_t lastColumn) {
  using Fields = RecordField<PayableRecord>;
  static const Fields vendorNumber = FieldOf(&PayableRecord::vendorNumber);
  static const Fields vendorName = FieldOf(&PayableRecord::vendorName);
  static const Fields checkNumber = FieldOf(&PayableRecord::checkNumber);
  static const Fields datePaid = FieldOf(&PayableRecord::datePaid);
  static const Fields paymentAmount = FieldOf(&PayableRecord::paymentAmount);
  constexpr int kAmountColumn = 70;
  const Cents paid = CentsValue(BytesOf(record, paymentAmount));
  const std::string_view amount =
      lastColumn == kUnboundedLine
          ? amount_.Format(paid, AmountFormat::kFloatingDollar)
          : amount_.FormatIn(paid, AmountFormat::kFloatingDollar, lastColumn + 1 - kAmountColumn);
  return LayOut(line_, {{3, BytesOf(record, vendorNumber)},
                        {12, BytesOf(record, vendorName)},
                        {48, BytesOf(record, checkNumber)},
                        {58, BytesOf(record, datePaid)},
                        {kAmountColumn, amount}},
                lastColumn);
}

}  // namespace duebook
