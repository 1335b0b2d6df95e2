/*
 * Runs the whole program on typed keys and checks the unsorted summary from the saved screens and
 * the printer job. Most tests write a history, type the keys for the list/print item and look at
 * the screen that waits after the total. The printed tests build the expected job from
 * PrintedHeading, PrintedCheck and PrintedEnd and compare it as one string, so a stray blank or
 * line end fails them. The keys must match the program's questions in order, since a missing or
 * extra one would answer the wrong prompt.
 */
#include <optional>
#include <string>
#include <vector>

#include "histfile/HistFileTestSupport.h"

namespace duebook {
namespace {

// The list/print item, on screen, unsorted, the start record typed; then the page keys, the
// key after the total and the menu left.
std::string SummaryKeys(const std::string& start, const std::string& pageKeys = "") {
  // 1 chooses the screen and U the unsorted summary. An empty start leaves Enter alone, which
  // means record 1, and the blank answers the wait after the total.
  return std::string(kListPrintItem) + "1U" + start + "\r" + pageKeys + " " + kLeaveProgram;
}

std::optional<ScreenModel> TotalScreen(const ProgramSession& session) {
  // The prompt at row 24, column 60 is written after the total, so a screen that shows it has
  // both.
  return session.WaitShowingAt(24, 60, "Press RETURN ->");
}

TEST_F(HistFileTest, TheSummaryListsEveryCheckWithItsTotal) {
  WriteHistory(
      {PaidCheck("V0012", "03-15-1990", " 1001", "1234.5"),
       PaidCheck("X0007", "03-16-1990", " 1002", "0.25", "A PAYEE WITH A NAME LONGER THAN 26")});
  Type(SummaryKeys(""));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = TotalScreen(*this);
  ASSERT_TRUE(end.has_value());
  EXPECT_TRUE(
      ShowsCentred(*end, 3, "DATAFILE SUMMARY - HISTORICAL FILE AS OF 03-15-1990   Page  1 "));
  // The columns given to Placed are one less than the screen columns: the file number stands at 3
  // on screen and at 2 here.
  EXPECT_EQ(RowText(*end, 5), Trimmed(Placed({{2, "FILE#"},
                                              {8, "VEND#"},
                                              {14, "VENDOR NAME"},
                                              {46, "CHECK#"},
                                              {54, "AMOUNT PAID"},
                                              {67, "DATE PAID"}})));
  EXPECT_EQ(RowText(*end, 7), Trimmed(Placed({{2, " 1 "},
                                              {8, "V0012"},
                                              {14, "ACME SUPPLY CO"},
                                              {46, " 1001"},
                                              {54, "$ 1,234.50"},
                                              {67, "03-15-1990"}})));
  // The name is cut to 26 characters, and the 27th cell shows the blank before the check number.
  EXPECT_EQ(TextAt(*end, 8, 15, 27), "A PAYEE WITH A NAME LONGER ");
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 3, 50)), "Total $ 1,234.75");
}

TEST_F(HistFileTest, TheStartRecordLeavesOutTheRecordsBeforeIt) {
  WriteHistory(NumberedChecks(6));
  Type(SummaryKeys("5"));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = TotalScreen(*this);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(ListedNumbers(*end), (std::vector<long>{5, 6}));
  // Records 5 and 6 at 1.00 each; the four before them are left out of the total as well as the
  // list.
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 3, 50)), "Total $     2.00");
}

TEST_F(HistFileTest, AStartRecordOutsideTheFileIsAskedAgain) {
  WriteHistory(NumberedChecks(3));
  // Below 1, no number, past the last record, then a good one.
  Type(std::string(kListPrintItem) + "1U" + "0\rX\r4\r3\r" + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  // One pause for each of the three refused entries: 0, X and 4.
  EXPECT_EQ(CountShowing(Pauses(), 24, 5, "File# out of range!"), 3);
  const std::optional<ScreenModel> end = TotalScreen(*this);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(ListedNumbers(*end), (std::vector<long>{3}));
}

TEST_F(HistFileTest, PagesOf16ChecksAndQuitStillShowsTheTotalSoFar) {
  WriteHistory(NumberedChecks(40));
  // C passes the first break and Q ends the run at the second, so 32 of the 40 records have been
  // listed and added.
  Type(SummaryKeys("", "CQ"));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> firstBreak =
      WaitShowing("Press <C> To Continue or <Q> to quit: ");
  ASSERT_TRUE(firstBreak.has_value());
  EXPECT_EQ(ListedNumbers(*firstBreak).size(), 16u);
  const std::optional<ScreenModel> end = TotalScreen(*this);
  ASSERT_TRUE(end.has_value());
  // Quitting draws no new heading, so page 2 with records 17 to 32 stays on screen beside the
  // total.
  EXPECT_TRUE(Shows(*end, "Page  2 "));
  EXPECT_EQ(ListedNumbers(*end).front(), 17);
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 3, 50)), "Total $    32.00");
}

TEST_F(HistFileTest, TotalsStayExactToTheCentAndWideAmountsKeepToTheirColumn) {
  std::vector<HistoryRecord> checks;
  for (int i = 0; i < 10; ++i) checks.push_back(PaidCheck("V0012", "03-15-1990", " 1001", "0.10"));
  // Ten times 0.10 and 1,234,567.89 make 1,234,568.89. The total has no width limit and is shown
  // whole behind its overflow mark, while the row's amount must fit 12 cells.
  checks.push_back(PaidCheck("V0012", "03-15-1990", " 1002", "1234567.89"));
  WriteHistory(checks);
  Type(SummaryKeys(""));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = TotalScreen(*this);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 3, 50)), "Total %$1,234,568.89");
  // Its whole dollars in the 12 cells before the date, which stays in its column.
  EXPECT_EQ(TextAt(*end, 17, 47, 32), " 1002   %1234567     03-15-1990 ");
  // Column 79 belongs to the frame, so it must match the row above, whose amount is short.
  EXPECT_EQ(TextAt(*end, 17, 79, 1), TextAt(*end, 16, 79, 1));
}

// The printed summary, byte for byte.

std::string PrintedHeading(int page, const std::vector<std::string>& vendorLines = {}) {
  // The vendor lines come between the title and the first rule; a summary of all vendors has none.
  std::string heading = Placed({{1, "DATAFILE SUMMARY - HISTORICAL FILE AS OF 03-15-1990"},
                                {117, "Page  " + std::to_string(page) + " "}}) +
                        kLineEnd + kLineEnd;
  for (const std::string& line : vendorLines) heading += line + kLineEnd;
  return heading + kRule + kLineEnd +
         Placed({{1, "NO"},
                 {6, "VEND#"},
                 {12, "VENDOR NAME"},
                 {45, "CHECK#"},
                 {55, "AMOUNT PAID"},
                 {70, "DATE PAID"},
                 {90, "INVOICE NUMBER"}}) +
         kLineEnd + Placed({{14, "REMITTANCE ADVICE"}}) + kLineEnd + kRule + kLineEnd;
}

std::string PrintedCheck(long n, const HistoryRecord& check, const std::string& amount,
                         const std::vector<std::string>& remittances) {
  // The number has a blank on either side, and the text fields are padded to full width, as they
  // are on file. The caller passes just the remittance lines it expects to see, and an empty line
  // closes the check.
  std::string lines = Placed({{1, " " + std::to_string(n) + " "},
                              {6, FitField(check.vendorNumber, 5)},
                              {12, FitField(check.vendorName, 30)},
                              {45, FitField(check.checkNumber, 6)},
                              {55, amount},
                              {70, FitField(check.datePaid, 10)},
                              {90, FitField(check.invoiceNumber, 25)}}) +
                      kLineEnd;
  for (const std::string& remittance : remittances) {
    lines += Placed({{14, FitField(remittance, 50)}}) + kLineEnd;
  }
  return lines + kLineEnd;
}

std::string PrintedEnd(const std::string& total) {
  // An empty line sets off the total; the form feed and the closing code follow, each with its own
  // line end.
  return kLineEnd + Placed({{20, "Total Paid:"}, {55, total}}) + kLineEnd + "\f" + kLineEnd +
         "\x1b@" + kLineEnd;
}

TEST_F(HistFileTest, ThePrintedSummaryWithTheRemittanceLinesThatAreNotBlank) {
  HistoryRecord first = PaidCheck("V0012", "03-15-1990", " 1001", "1234.5");
  first.remittance2 = " indented, so left out";
  first.remittance3 = "Invoice 77 of March";
  // Packing and unpacking brings the changed fields to their stored form, so the expected lines
  // are built from what the program will read.
  first = HistoryRecord::Unpack(first.Pack());
  const HistoryRecord second = PaidCheck("V0007", "03-16-1990", " 1002", "123456");
  WriteHistory({first, second});
  Type(std::string(kListPrintItem) + "2U\r" + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0],
            "\x1b\x0f" + kLineEnd + PrintedHeading(1) +
                PrintedCheck(1, first, "$ 1,234.50", {"March service", "Invoice 77 of March"}) +
                PrintedCheck(2, second, "%$123,456.00", {"March service"}) +
                PrintedEnd("%$124,690.50"));
  EXPECT_EQ(machine.devices.closedJobs, 1);
  const std::optional<ScreenModel> end = TotalScreen(*this);
  ASSERT_TRUE(end.has_value());
  EXPECT_TRUE(ShowsCentred(*end, 3, "HISTORY FILE CONTENTS"));
  // Both progress lines keep the last record's number, as nothing clears them before the closing
  // prompt.
  EXPECT_EQ(TextAt(*end, 12, 12, 19), "Reading Record#  2 ");
  EXPECT_EQ(TextAt(*end, 14, 12, 20), "Printing Record#  2 ");
}

TEST_F(HistFileTest, APrintedPageEndsWhenTenMoreLinesWouldReachSixty) {
  // Each check takes three lines: 12 + 13 * 3 is 51, so the fourteenth starts page 2.
  const std::vector<HistoryRecord> checks = NumberedChecks(14);
  WriteHistory(checks);
  Type(std::string(kListPrintItem) + "2U\r" + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  std::string expected = "\x1b\x0f" + kLineEnd + PrintedHeading(1);
  for (long n = 1; n <= 14; ++n) {
    expected +=
        PrintedCheck(n, checks[static_cast<std::size_t>(n - 1)], "$     1.00", {"March service"});
    // After twelve checks the count is 48, and 48 + 10 is still under 60. The thirteenth brings it
    // to 51, so the break follows that one.
    if (n == 13) expected += "\f" + kLineEnd + PrintedHeading(2);
  }
  expected += PrintedEnd("$    14.00");
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0], expected);
}

}  // namespace
}  // namespace duebook
