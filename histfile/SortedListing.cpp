#include "histfile/SortedListing.h"

#include "datafiles/Money.h"
#include "toolkit/ReportLine.h"

namespace duebook {

std::string SortedListingTitle(Clock& clock, const std::string& sequenceName) {
  return "HISTORY FILE LISTING <<" + sequenceName + ">> SEQUENCE * AS OF " + clock.Date() + " * " +
         clock.Time();
}

std::string SortedListingLine(const HistoryRecord& record, std::size_t lastColumn) {
  constexpr int kAmountColumn = 70;
  const Cents paid = CentsValue(record.paymentAmount);
  const std::string amount =
      lastColumn == kUnboundedLine
          ? FormatAmount(paid, AmountFormat::kFloatingDollar)
          : FormatAmountIn(paid, AmountFormat::kFloatingDollar, lastColumn + 1 - kAmountColumn);
  return LaidOut({{3, record.vendorNumber},
                  {12, record.vendorName},
                  {48, record.checkNumber},
                  {58, record.datePaid},
                  {kAmountColumn, amount}},
                 lastColumn);
}

}  // namespace duebook
