#pragma once

#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "datafiles/testing/SampleRecords.h"
#include "paylist/PayListProgram.h"
#include "toolkit/testing/ProgramSession.h"

namespace duebook {

// Keys of the program's menus: item 1 of the first menu opens the list/print menu, and its
// item 4 leaves for the main menu (a stand-in that ends the system).
inline constexpr const char* kListPrintMenu = "1";
inline constexpr const char* kLeaveProgram = "4";

// The five bills of the codes: "P", "N", "X", "D" and "Z" due 10 to 50.
inline std::vector<PayableRecord> FiveCodedBills() {
  std::vector<PayableRecord> bills;
  const char* codes[] = {"P", "N", "X", "D", "Z"};
  for (int i = 0; i < 5; ++i) {
    bills.push_back(SampleBill(codes[i], std::to_string(10 * (i + 1)) + ".00",
                               "PAYEE " + std::to_string(i + 1)));
  }
  return bills;
}

// A bill of vendor name and due date, otherwise the sample one.
inline PayableRecord DueBill(const std::string& vendorName, const std::string& dueDate,
                             const std::string& payCode = "N") {
  PayableRecord bill = SampleBill(payCode, "10.00", vendorName);
  bill.dueDate = dueDate;
  return bill;
}

// The listing program on a headless machine, every session starting at its first menu.
class PayListTest : public ProgramTest {
 protected:
  PayListTest() : ProgramTest("paylist", RunPayList) { WriteConfig(); }

  // The screen at the end of a listed report, where it waits for the key that restarts.
  std::optional<ScreenModel> ReportEnd() const {
    return WaitShowing("***** END OF REPORT DATA *****");
  }
};

// A listed detail row from column 2, as the row reads for bill n: full-width fields.
inline std::string ListedRow(long n, const PayableRecord& bill, const std::string& amount,
                             const std::string& code) {
  return Trimmed(Placed({{2, " " + std::to_string(n) + " "},
                         {7, FitField(bill.vendorNumber, 5)},
                         {13, FitField(bill.vendorName, 30)},
                         {44, FitField(bill.dueDate, 8)},
                         {54, FitField(bill.accountNumber, 9)},
                         {63, amount},
                         {75, code}})
                     .substr(1));
}

// Row text from column 2 to the frame, without its trailing blanks.
inline std::string RowText(const ScreenModel& screen, int row) {
  return Trimmed(TextAt(screen, row, 2, 77));
}

}  // namespace duebook
