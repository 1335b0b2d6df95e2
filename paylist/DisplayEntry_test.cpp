/*
 * Runs the whole listing program on typed keys and looks at the screens it leaves, to pin down how
 * one bill is displayed. One test checks the layout of a shown bill, one the way out by "0", and
 * the parameterised one each kind of refused number. The recorded waits, pauses and hand-overs
 * tell a restart from a plain return to the menu.
 */
#include <optional>
#include <string>
#include <vector>

#include "datafiles/testing/SampleRecords.h"
#include "paylist/PayListTestSupport.h"

namespace duebook {
namespace {

const std::string kDisplay = std::string(kListPrintMenu) + "1";
const std::string kPrompt = "Enter the RECORD NUMBER to display (0 to Quit) --> ";

TEST_F(PayListTest, ABillIsShownInTheFormsDisplayLayout) {
  const std::vector<PayableRecord> bills = {NumberedBill(1), NumberedBill(2)};
  WriteBills(bills);
  // "2" and Return answer the prompt, the blank is the key that ends the display, and the last key
  // leaves from the first menu of the restarted program.
  Type(kDisplay + "2\r " + kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> shown = WaitShowing("Contents of Record#: 2");
  ASSERT_TRUE(shown.has_value());
  EXPECT_TRUE(ShowsCentred(*shown, 3, "Contents of Record#: 2"));
  const PayableRecord& bill = bills[1];
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Vendor Number", bill.vendorNumber},
      {"Due Date", bill.dueDate},
      {"Invoice Number", bill.invoiceNumber},
      {"Vendor Name", bill.vendorName},
      {"Addr Line#1", bill.address1},
      {"Addr Line#2", bill.address2},
      {"City", bill.city},
      {"State", bill.state},
      {"Zip", bill.zip},
      {"Amount Due", "$1234.50"},
      {"Account# ", bill.accountNumber},
      {"Pay Code", bill.payCode},
      {"This Pmt Amt", "  $40.00"},
      {"Check No.", bill.checkNumber},
      {"Remit. Adv#1", bill.remittance1},
      {"Remit. Adv#2", bill.remittance2},
      {"Remit. Adv#3", bill.remittance3},
      {"Remit. Adv#4", bill.remittance4},
      {"Date Paid", bill.datePaid}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = 5 + static_cast<int>(i);
    // The marker takes column 2 and the label starts in column 3, so the text compared is one cell
    // longer than the label.
    EXPECT_EQ(TextAt(*shown, row, 2, 1 + static_cast<int>(rows[i].first.size())),
              ">" + rows[i].first);
    EXPECT_EQ(TextAt(*shown, row, 17, 8), "<-EXISTS");
    // The 51 cells from column 28 end at column 78, just inside the frame. Trimming drops trailing
    // blanks, but the blanks that lead an amount such as "  $40.00" still count.
    EXPECT_EQ(Trimmed(TextAt(*shown, row, 28, 51)), Trimmed(rows[i].second)) << rows[i].first;
  }
  EXPECT_TRUE(ShowsCentred(*shown, 24, "Press any key to continue"));
  // The program hands over to itself first, because a finished display restarts it; only then does
  // the leaving key reach the main menu.
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"paylist", "mainmenu"}));
}

TEST_F(PayListTest, ZeroGoesBackToTheListPrintMenu) {
  WriteBills(std::vector<PayableRecord>{NumberedBill(1)});
  // "0" and Return quit the prompt, "6" leaves the list/print menu, and the last key leaves the
  // first menu.
  Type(kDisplay + "0\r6" + kLeaveProgram);
  ASSERT_TRUE(Run());

  EXPECT_FALSE(WaitShowing("Contents of Record#").has_value());
  // Display prompt, then the list/print menu again, then the first menu.
  ASSERT_GE(Waits().size(), 4u);
  EXPECT_TRUE(ShowsCentred(Waits()[Waits().size() - 2], 3, "DATAFILE LIST/PRINT MENU"));
  // No "paylist" stands here: quitting by "0" returns through the menus without a restart.
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
}

// The limit is written with the leading blank that a positive number gets as text, so 3 is " 3".
struct RefusalCase {
  const char* typed;
  std::string reason;
  std::string limit;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
};

class RefusedNumberTest : public PayListTest, public ::testing::WithParamInterface<RefusalCase> {};

// A number above the count, or one below 1 that is not exactly "0", is refused and asked again;
// no record is read for it.
TEST_P(RefusedNumberTest, IsRefusedAndAskedAgain) {
  const RefusalCase& c = GetParam();
  WriteConfig("NO ", "YES");
  WriteBills(std::vector<PayableRecord>{NumberedBill(1), NumberedBill(2), NumberedBill(3)});
  Type(kDisplay + c.typed + "\r0\r6" + kLeaveProgram);
  ASSERT_TRUE(Run());

  EXPECT_FALSE(WaitShowing("Contents of Record#").has_value());
  const std::vector<ScreenModel> pauses = Pauses();
  // The error tone's own pause, then the reason and the limit.
  ASSERT_EQ(pauses.size(), 3u);
  EXPECT_TRUE(ShowsCentred(pauses[1], 24, c.reason));
  EXPECT_TRUE(ShowsCentred(pauses[2], 24, c.limit));
  EXPECT_EQ(CountOf("tone 200 10"), 1);
  // Asked again on a fresh screen: the wait for the "0" that follows, before the two menus.
  ASSERT_GE(Waits().size(), 5u);
  // Counted from the end: the first menu, the list/print menu, the Return after "0", and then the
  // wait for the "0" itself.
  const ScreenModel& again = Waits()[Waits().size() - 4];
  EXPECT_TRUE(ShowsCentred(again, 3, "List/Print Specific Datafile Entry"));
  EXPECT_TRUE(ShowsCentred(again, 24, kPrompt));
  const int answerColumn = CentredColumn(kPrompt) + static_cast<int>(kPrompt.size());
  // Blank cells right after the prompt show that nothing of the refused answer is left on the
  // screen.
  EXPECT_EQ(TextAt(again, 24, answerColumn, 3), "   ");
}

// Three bills are on file, so "4" and "3.2" are past the last. An empty line and a letter count as
// below the first.
INSTANTIATE_TEST_SUITE_P(, RefusedNumberTest,
                         ::testing::Values(RefusalCase{"4", "Highest File# Available: ", " 3"},
                                           RefusalCase{"3.2", "Highest File# Available: ", " 3"},
                                           RefusalCase{"", "Lowest File# Available: ", " 1"},
                                           RefusalCase{"A", "Lowest File# Available: ", " 1"},
                                           RefusalCase{"-3", "Lowest File# Available: ", " 1"},
                                           RefusalCase{"0.2", "Lowest File# Available: ", " 1"},
                                           RefusalCase{"00", "Lowest File# Available: ", " 1"}));

}  // namespace
}  // namespace duebook
