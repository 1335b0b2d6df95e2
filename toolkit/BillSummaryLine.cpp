#include "toolkit/BillSummaryLine.h"

#include <string>

#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "toolkit/ScreenText.h"

namespace duebook {

void WriteBillHeadings(Console& console, int row, const BillColumns& columns) {
  WriteColumnHeadings(console, row,
                      {{columns.number, "NO"},
                       {columns.vendorNumber, "VEND#"},
                       {columns.vendorName, "VENDOR NAME"},
                       {columns.accountNumber, "ACCOUNT NUMBER"},
                       {columns.amountDue, "AMOUNT DUE"},
                       {columns.codeHeading, "CODE"}},
                      2, 77);
}

void WriteBillLine(Console& console, int row, const BillColumns& columns, long recordNumber,
                   const PayableRecord& bill) {
  // Written left to right: a long record number gives way to the vendor number.
  WriteAt(console, row, columns.number, FormatNumber(static_cast<double>(recordNumber)));
  WriteAt(console, row, columns.vendorNumber, bill.vendorNumber);
  WriteAt(console, row, columns.vendorName, bill.vendorName);
  WriteAt(console, row, columns.accountNumber, bill.accountNumber.substr(0, 18));
  const int amountRoom = columns.code - columns.amountDue - 1;
  // The select screen writes each bill over the last one: a wider amount must not stay behind.
  BlankAt(console, row, columns.amountDue, amountRoom);
  WriteAt(console, row, columns.amountDue,
          FormatAmountIn(CentsValue(bill.amountDue), AmountFormat::kFixedDollar,
                         static_cast<std::size_t>(amountRoom)));
  WriteAt(console, row, columns.code, bill.payCode);
}

}  // namespace duebook
