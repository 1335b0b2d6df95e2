/*
 * Runs the listing program on a test machine with typed keys and compares what reached the printer
 * byte for byte. The expected job is put together in printing order: the printer's start codes,
 * PaperHead, a PaperDetail for each bill on paper, PaperEnd and the finish codes. Bills must be
 * written and keys typed before Run, because the whole session plays through in that call; screens
 * and jobs are looked at afterwards.
 */
#include <signal.h>

#include <optional>
#include <string>
#include <vector>

#include "paylist/PayListTestSupport.h"

namespace duebook {
namespace {

const std::string kLineEnd = "\r\n";

// titleTab counts from 1, so tab 43 means 42 blanks. Callers pass the tab as a plain number, which
// keeps the expectation independent of the rounding in PrintPaperHead.
std::string PaperHead(int titleTab, const std::string& title) {
  return std::string(static_cast<std::size_t>(titleTab - 1), ' ') + title + kLineEnd + kLineEnd +
         kLineEnd +
         Placed({{2, "NO"},
                 {7, "VEND#"},
                 {13, "VENDOR NAME"},
                 {50, "ACCOUNT NUMBER"},
                 {80, "AMOUNT DUE"},
                 {95, "INV. DUE"},
                 {110, "PAY CODE"}}) +
         kLineEnd + std::string(128, '=') + kLineEnd;
}

// A normal amount fills 10 positions from column 80 to 89, so the due date stands at 96. A wider
// amount pushes the date along, and the caller then has to pass the column where it lands.
std::string PaperDetail(long n, const PayableRecord& bill, const std::string& amount,
                        int dueDateColumn = 96) {
  return Placed({{1, " " + std::to_string(n) + " "},
                 {7, FitField(bill.vendorNumber, 5)},
                 {13, FitField(bill.vendorName, 30)},
                 {50, FitField(bill.accountNumber, 30)},
                 {80, amount},
                 {dueDateColumn, FitField(bill.dueDate, 8)},
                 {113, UpperCase(bill.payCode)}}) +
         kLineEnd;
}

// The leading line end leaves one empty line below the last bill. Both amounts come already
// formatted and padded.
std::string PaperEnd(const std::string& total, const std::string& selected) {
  return kLineEnd + Placed({{50, "Total Payables:"}, {80, total}}) + kLineEnd + kLineEnd +
         Placed({{50, "Total Selected:"}, {80, selected}}) + kLineEnd;
}

const std::string kLaserStart = "\x1b(s17H\r\n";
// The literal is in two pieces because a hex escape takes in every hex digit that follows: written
// together, the E would become part of the escape's number.
const std::string kLaserFinish =
    "\x1b"
    "E";
const std::string kDotMatrixStart = "\x1b@\r\n\x1b\x0f\r\n";
const std::string kDotMatrixFinish = "\f\r\n\x1b@\r\n";

// The list/print menu, the report item, P, the printer type and the key for the printer; then
// the key after the end, and the restarted program left for the main menu.
std::string PrintReport(const std::string& item, const std::string& family) {
  return std::string(kListPrintMenu) + item + "P" + family + "  " + kLeaveProgram;
}

// Bills 3 and 4 stay off the paper, yet bill 5 keeps its own number. The total covers the printed
// bills, 10 + 20 + 50 = 80, and the selected sum bill 1 alone. The title has 42 characters, so its
// tab is 64 - 21 = 43.
TEST_F(PayListTest, AShortReportOnTheLaserPrinter) {
  const std::vector<PayableRecord> bills = FiveCodedBills();
  WriteBills(bills);
  Type(PrintReport("3", "1"));
  ASSERT_TRUE(Run());

  // This has to be an ASSERT: with no job, reading element 0 below would be out of range.
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0],
            kLaserStart + PaperHead(43, "SUMMARY OF ALL PAYABLES * AS OF 03-15-1990") +
                PaperDetail(1, bills[0], "    $10.00") + PaperDetail(2, bills[1], "    $20.00") +
                PaperDetail(5, bills[4], "    $50.00") + PaperEnd("    $80.00", "    $10.00") +
                kLaserFinish);
  EXPECT_EQ(machine.devices.closedJobs, 1);
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"paylist", "mainmenu"}));
}

// The selected report prints bill 1 only, but its totals are the same $80.00 and $10.00 as in the
// report of all payables: leaving a bill off the paper does not take it out of the total.
TEST_F(PayListTest, AShortReportOnTheDotMatrixPrinterWithTheTitleHalfGoingToEven) {
  const std::vector<PayableRecord> bills = FiveCodedBills();
  WriteBills(bills);
  Type(PrintReport("2", "2"));
  ASSERT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  // 64 - 51 / 2 is 38.5: the title goes to tab 38.
  EXPECT_EQ(machine.devices.printerJobs[0],
            kDotMatrixStart + PaperHead(38, "SUMMARY OF ALL SELECTED PAYABLES * AS OF 03-15-1990") +
                PaperDetail(1, bills[0], "    $10.00") + PaperEnd("    $80.00", "    $10.00") +
                kDotMatrixFinish);
}

TEST_F(PayListTest, TheScreenFollowsThePrinterQuestionsAndTheProgress) {
  WriteBills(std::vector<PayableRecord>{SampleBill("P", "10.00")});
  Type(PrintReport("3", "1"));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> type = WaitShowingAt(24, 3, "Select printer type: ");
  ASSERT_TRUE(type.has_value());
  EXPECT_EQ(Trimmed(TextAt(*type, 24, 3, 75)), "Select printer type: 1) Laser; 2) Dot-Matrix -->");
  const std::optional<ScreenModel> ready = WaitShowing("Prepare printer");
  ASSERT_TRUE(ready.has_value());
  EXPECT_TRUE(ShowsCentred(*ready, 24, "Prepare printer - press any key when ready:"));
  // The printer type question began at column 3, left of where the centred prompt starts, so
  // blanks here show that it was cleared first.
  EXPECT_EQ(Trimmed(TextAt(*ready, 24, 3, 15)), "");

  const std::optional<ScreenModel> end = WaitShowing("Press any key to continue");
  ASSERT_TRUE(end.has_value());
  EXPECT_TRUE(ShowsCentred(*end, 12, "Data Now Being Printed..."));
  EXPECT_EQ(Trimmed(TextAt(*end, 20, 12, 30)), "Printing Record#  1");
  // The end message gives way to the prompt whole, with none of its stars left around it.
  const std::string prompt = "Press any key to continue";
  // The text is read from column 3, so a prompt centred at column c has c - 3 blanks before it.
  // Comparing the whole row also catches leftovers on either side.
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 3, 75)),
            std::string(static_cast<std::size_t>(CentredColumn(prompt) - 3), ' ') + prompt);
  EXPECT_EQ(ScreenAtEvent("tone 500 5"), std::nullopt);  // the sound setting is off
}

// The head goes out again after the 54th bill, while the numbering and totals run on across the
// break. The total is 60 * 1,234.50 = 74,070.00, which just fills the 10 positions; no bill is
// coded P, so the selected sum is zero.
TEST_F(PayListTest, SixtyBillsBreakThePageAfterFiftyFour) {
  std::vector<PayableRecord> bills;
  for (int n = 1; n <= 60; ++n) bills.push_back(NumberedBill(n, "N"));
  WriteBills(bills);
  Type(PrintReport("3", "2"));
  ASSERT_TRUE(Run());

  const std::string head = PaperHead(43, "SUMMARY OF ALL PAYABLES * AS OF 03-15-1990");
  std::string expected = kDotMatrixStart + head;
  for (int n = 1; n <= 60; ++n) {
    expected += PaperDetail(n, bills[static_cast<std::size_t>(n - 1)], " $1,234.50");
    // The form feed has a line end of its own before the new head starts.
    if (n == 54) expected += "\f" + kLineEnd + head;
  }
  expected += PaperEnd("$74,070.00", "     $0.00") + kDotMatrixFinish;
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0], expected);
}

// The amount takes 20 characters with its leading "%", filling columns 80 to 99. The date cannot
// stand at 96 and follows after one blank, at 101; it ends at 108, so the pay code keeps column
// 113. The only bill is coded P, so both totals show the same wide text.
TEST_F(PayListTest, AnAmountTooWideForItsColumnIsPrintedWholeAndPushesTheDueDate) {
  const std::vector<PayableRecord> bills = {SampleBill("P", "123456789012")};
  WriteBills(bills);
  Type(PrintReport("3", "1"));
  ASSERT_TRUE(Run());

  const std::string wide = "%$123,456,789,012.00";
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0],
            kLaserStart + PaperHead(43, "SUMMARY OF ALL PAYABLES * AS OF 03-15-1990") +
                PaperDetail(1, bills[0], wide, 101) + PaperEnd(wide, wide) + kLaserFinish);
}

// A long report stopped from within at its 40th printed bill: SIGTERM ends the system there,
// Escape ends the report as at its end.
TEST_F(PayListTest, ALongPrintedReportStopsWithinOneBill) {
  struct Case {
    bool endRequest;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    // Each case gets a session of its own, so the job and the count of closed jobs start fresh.
    ProgramSession session("paylist", RunPayList);
    session.WriteConfig();
    std::vector<PayableRecord> bills;
    // The full stop ends the number: a search for "PAYEE 40." does not also find "PAYEE 400.".
    for (int i = 1; i <= 5000; ++i)
      bills.push_back(SampleBill("N", "1.00", "PAYEE " + std::to_string(i) + "."));
    session.WriteBills(bills);
    // The stop is raised from inside a printer write, while the report is running. done limits it
    // to one request, even when later writes still contain bill 40.
    session.machine.devices.onPrinterWrite = [&, done = false](const std::string& job) mutable {
      if (done || job.find("PAYEE 40.") == std::string::npos) return;
      done = true;
      if (c.endRequest) {
        session.machine.keyboard.RequestEnd(SIGTERM);
      } else {
        session.machine.keyboard.TypeNow(keys::Escape);
      }
    };
    session.Type(PrintReport("3", "1"));
    // An end request leaves Run as an exception, while Escape lets the program finish and return
    // normally.
    if (c.endRequest) {
      EXPECT_THROW(session.Run(), SystemEndRequested);
    } else {
      EXPECT_TRUE(session.Run());
    }
    const std::string& job = session.machine.devices.printerJobs.at(0);
    EXPECT_NE(job.find("PAYEE 40."), std::string::npos);
    EXPECT_EQ(job.find("PAYEE 41."), std::string::npos) << "end request " << c.endRequest;
    // Only a report stopped by a key is finished and closed as at its end.
    EXPECT_EQ(job.find("Total Payables:") != std::string::npos, !c.endRequest);
    EXPECT_EQ(session.machine.devices.closedJobs, c.endRequest ? 0 : 1);
  }
}

}  // namespace
}  // namespace duebook
