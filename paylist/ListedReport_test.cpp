/*
 * Runs the reports to the screen and compares rows, totals and end lines with what the bills
 * should give. The coded bills show which codes each report lists and which it counts, two
 * different things. The remaining tests cover a lower-case code, an empty file, the page break,
 * and amounts too wide for their room. Expected texts are built by column with the same helpers
 * throughout, so a shifted column shows up as a difference.
 */
#include <optional>
#include <string>
#include <vector>

#include "paylist/PayListTestSupport.h"

namespace duebook {
namespace {

// The list/print menu, a report item, L for the screen; then the key that ends the report,
// and the restarted program left for the main menu.
std::string ListReport(const std::string& item) {
  return std::string(kListPrintMenu) + item + "L";
}

std::string Totals(const std::string& total, const std::string& selected) {
  // Columns count from 1, so dropping 34 characters makes the text start at column 35, where the
  // tests begin to read the message line.
  return Trimmed(Placed({{35, "Total: " + total}, {55, "Selected: " + selected}}).substr(34));
}

struct CodesCase {
  const char* item;
  std::vector<int> listed;  // record numbers, in order
  std::string total;
  std::string selected;
  std::string title;
  friend void PrintTo(const CodesCase& c, std::ostream* os) { *os << "report " << c.item; }
};

class CodedBillsTest : public PayListTest, public ::testing::WithParamInterface<CodesCase> {};

TEST_P(CodedBillsTest, ListsAndCountsByTheReportsRules) {
  const CodesCase& c = GetParam();
  const std::vector<PayableRecord> bills = FiveCodedBills();
  WriteBills(bills);
  // The file's bytes are kept to show at the end that a report leaves them as they were.
  const std::string before = Bytes("PAY.DAT");
  Type(ListReport(c.item) + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = ReportEnd();
  ASSERT_TRUE(end.has_value());
  EXPECT_TRUE(ShowsCentred(*end, 3, c.title));
  EXPECT_EQ(RowText(*end, 5), Trimmed(Placed({{2, "NO"},
                                              {7, "VEND#"},
                                              {13, "VENDOR NAME"},
                                              {44, "DUE DATE"},
                                              {54, "ACCT NO"},
                                              {63, "AMOUNT DUE"},
                                              {74, "CODE"}})
                                          .substr(1)));
  // The rule fills columns 2 to 77 and leaves column 78 blank before the frame.
  EXPECT_EQ(TextAt(*end, 6, 2, 77), std::string(76, '=') + " ");
  for (std::size_t i = 0; i < c.listed.size(); ++i) {
    const int n = c.listed[i];
    // Record numbers start at 1 and the vector at 0.
    const PayableRecord& bill = bills[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(RowText(*end, 7 + static_cast<int>(i)),
              ListedRow(n, bill, "  $" + std::to_string(10 * n) + ".00", bill.payCode));
  }
  // The line counter starts at 5 and goes up by one a row: three listed bills take rows 7 to 9 and
  // bring it to 8, so the end text stands on row 10.
  const int c5 = 5 + static_cast<int>(c.listed.size());
  EXPECT_TRUE(ShowsCentred(*end, c5 + 2, "***** END OF REPORT DATA *****"));
  EXPECT_TRUE(ShowsCentred(*end, c5 + 3, "Press any key to continue"));
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 35, 44)), Totals(c.total, c.selected));
  // The report restarts the program from its first step; nothing is written.
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"paylist", "mainmenu"}));
  EXPECT_EQ(Bytes("PAY.DAT"), before);
}

// Reports 2 and 3 both total 10 + 20 + 50 = 80, without the "X" and "D" bills, though report 2
// lists only the "P" one. Report 5 counts all five, 150. The selected total is the "P" bill's 10
// each time.
INSTANTIATE_TEST_SUITE_P(
    , CodedBillsTest,
    ::testing::Values(
        CodesCase{"2",
                  {1},
                  "  $80.00",
                  "  $10.00",
                  "SUMMARY OF ALL SELECTED PAYABLES * AS OF 03-15-1990"},
        CodesCase{
            "3", {1, 2, 5}, "  $80.00", "  $10.00", "SUMMARY OF ALL PAYABLES * AS OF 03-15-1990"},
        CodesCase{"5",
                  {1, 2, 3, 4, 5},
                  " $150.00",
                  "  $10.00",
                  "SUMMARY OF ALL PAYABLES * AS OF 03-15-1990 * ALL FILE DATA"}));

TEST_F(PayListTest, ALowerCaseCodeCountsAndShowsAsItsCapital) {
  std::vector<PayableRecord> bills = {SampleBill("p", "10.00"), SampleBill("x", "20.00")};
  WriteBills(bills);
  Type(ListReport("3") + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = ReportEnd();
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(RowText(*end, 7), ListedRow(1, bills[0], "  $10.00", "P"));
  // The bill coded "x" is passed over: the end follows the one row.
  EXPECT_TRUE(ShowsCentred(*end, 8, "***** END OF REPORT DATA *****"));
  // The bill coded "p" is in the selected total too, and the "x" bill's 20.00 is in neither.
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 35, 44)), Totals("  $10.00", "  $10.00"));
}

TEST_F(PayListTest, AnEmptyFileShowsTheHeadAndTheEndAlone) {
  WriteConfig("NO ", "YES");
  Type(ListReport("3") + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = ReportEnd();
  ASSERT_TRUE(end.has_value());
  // With no rows the counter is still 5, so the end text takes row 7, where the first bill would
  // stand.
  EXPECT_TRUE(ShowsCentred(*end, 7, "***** END OF REPORT DATA *****"));
  EXPECT_TRUE(ShowsCentred(*end, 8, "Press any key to continue"));
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 35, 44)), Totals("   $0.00", "   $0.00"));
  EXPECT_EQ(CountOf("tone 500 5"), 1);
}

TEST_F(PayListTest, TwentyBillsPageAfterSixteenRows) {
  std::vector<PayableRecord> bills;
  for (int n = 1; n <= 20; ++n) bills.push_back(NumberedBill(n, "N"));
  WriteBills(bills);
  // Two blanks are typed: one for the page break, one for the end of the report.
  Type(ListReport("3") + "  " + kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> first = WaitShowing("Press Return To Continue: ");
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(ShowsCentred(*first, 24, "Press Return To Continue: "));
  EXPECT_EQ(RowText(*first, 7), ListedRow(1, bills[0], "$1234.50", "N"));
  // Sixteen rows from row 7 end on row 22 and bring the counter from 5 to 21, past the page length
  // of 20.
  EXPECT_EQ(RowText(*first, 22), ListedRow(16, bills[15], "$1234.50", "N"));

  const std::optional<ScreenModel> end = ReportEnd();
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(RowText(*end, 5).substr(0, 2), "NO");
  EXPECT_EQ(RowText(*end, 7), ListedRow(17, bills[16], "$1234.50", "N"));
  EXPECT_EQ(RowText(*end, 10), ListedRow(20, bills[19], "$1234.50", "N"));
  EXPECT_EQ(RowText(*end, 11), "");
  // After the break the line counter stands at 6: four rows bring it to 10.
  EXPECT_TRUE(ShowsCentred(*end, 12, "***** END OF REPORT DATA *****"));
  // Twenty times 1234.50 is 24690.00; the "%" in front marks an amount wider than its format. No
  // bill is coded "P", so the selected total stays at zero.
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 35, 44)), Totals("%$24690.00", "   $0.00"));
}

TEST_F(PayListTest, TotalsAreExactToTheCentAtAnySize) {
  // Ten bills a float cannot hold to the cent, counted but not listed by report 2.
  std::vector<PayableRecord> bills(10, SampleBill("N", "1234567.89"));
  // This bill brings the total to 12345678.91. "%$12345678.91" has 13 characters, one more than
  // the 12 kept for the total, so the cents are dropped.
  bills.push_back(SampleBill("P", "0.01"));
  WriteBills(bills);
  Type(ListReport("2") + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = ReportEnd();
  ASSERT_TRUE(end.has_value());
  // The wide total keeps to its room before "Selected: ", as its whole dollars.
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 35, 44)), "Total: %12345678    Selected:    $0.01");
}

TEST_F(PayListTest, AnAmountWiderThanItsColumnLeavesTheCodeAndTheFrameWhole) {
  struct Case {
    const char* amount;
    const char* shown;  // in the 11 cells before the blank ahead of the code
  };
  // "%$12345.67" fits the 11 cells. "%$12345678.90" needs 13, so only the whole dollars show.
  // Twelve digits and the "%" do not fit even so, and the room is filled with "%".
  for (const Case& c : {Case{"12345.67", "%$12345.67 "}, Case{"12345678.90", "%12345678  "},
                        Case{"123456789012", "%%%%%%%%%%%"}}) {
    ProgramSession session("paylist", RunPayList);
    session.WriteConfig();
    session.WriteBills({SampleBill("P", c.amount), SampleBill("P", c.amount)});
    session.Type(ListReport("3") + " " + kLeaveProgram);
    ASSERT_TRUE(session.Run());
    const std::optional<ScreenModel> end = session.WaitShowing("END OF REPORT DATA");
    ASSERT_TRUE(end.has_value());
    // Thirteen cells from column 63: eleven of amount, the blank in column 74 and the code in
    // column 75.
    EXPECT_EQ(TextAt(*end, 7, 63, 13), c.shown + std::string(" P")) << c.amount;
    // Column 79 holds the frame; a row without an amount shows what it should look like.
    EXPECT_EQ(TextAt(*end, 7, 79, 1), TextAt(*end, 6, 79, 1)) << c.amount;
    // The totals, twice the amount, keep to their rooms too.
    EXPECT_EQ(TextAt(*end, 24, 79, 1), TextAt(*end, 8, 79, 1)) << c.amount;
    // The total's room ends at column 53, so column 54 must still be blank ahead of "Selected: ".
    EXPECT_EQ(TextAt(*end, 24, 54, 11), " Selected: ") << c.amount;
  }
}

}  // namespace
}  // namespace duebook
