/*
 * Plays whole sessions of the edit program and checks the pages that its listing puts on screen. A
 * test writes its bills and queues its keys before Run(), then looks through the screens recorded
 * at the waits for the one showing a given prompt. The cases centre on the page break after 16
 * bills, where a full last page is followed by one without bills.
 */
#include <optional>
#include <string>
#include <vector>

#include "datafiles/TextFields.h"
#include "payedit/PayEditTestSupport.h"

namespace duebook {
namespace {

// The menu's item 1 and Enter alone at the record-number prompt.
const std::string kListAll = "1\r";
const std::string kPagePrompt = "Press any key to continue";
const std::string kEndOfData = "End of Data..press RETURN: ";

// Row text from column 2 to column 75 for bill number n.
std::string ListingLine(int n, const PayableRecord& bill, const std::string& amount) {
  // Placed() counts columns from 1, so dropping the first character makes the text start at column
  // 2, where the tests begin reading the row.
  return Placed({{2, " " + std::to_string(n) + " "},
                 {5, bill.vendorNumber},
                 {11, bill.vendorName},
                 {42, bill.accountNumber.substr(0, 18)},
                 {63, amount},
                 {75, bill.payCode}})
      .substr(1);
}

std::vector<PayableRecord> SeventeenBills() {
  std::vector<PayableRecord> bills;
  for (int i = 1; i <= 17; ++i) bills.push_back(NumberedBill(i, i == 1 ? "P" : "N"));
  // Index 16 is bill 17, the only one on the second page; its own amount and code show that the
  // page holds that bill and not a leftover of the first.
  bills[16].amountDue = FitField("12.5", 12);
  bills[16].payCode = "X";
  return bills;
}

void ExpectListingHead(const ScreenModel& screen) {
  EXPECT_EQ(TextAt(screen, 3, 33, 13), "FILE CONTENTS");
  EXPECT_EQ(TextAt(screen, 5, 2, 76), Placed({{2, "NO"},
                                              {5, "VEND#"},
                                              {11, "VENDOR NAME"},
                                              {42, "ACCOUNT NUMBER"},
                                              {63, "AMOUNT DUE"},
                                              {74, "CODE"}})
                                          .substr(1));
  EXPECT_EQ(TextAt(screen, 6, 2, 77), std::string(77, '='));
}

TEST_F(PayEditTest, SeventeenBillsFillOnePageAndShowTheLastOnTheNext) {
  WriteConfig("NO ", "YES");
  const std::vector<PayableRecord> bills = SeventeenBills();
  WriteBills(bills);
  const std::string before = PayablesBytes();
  // One space answers the prompt after bill 16, the other the wait at the end of the data.
  Type(kListAll + "  ");
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> first = WaitShowingAt(24, 27, kPagePrompt);
  ASSERT_TRUE(first.has_value());
  ExpectListingHead(*first);
  EXPECT_EQ(TextAt(*first, 7, 2, 74), ListingLine(1, bills[0], "$ 1,234.50"));
  // Row 22 is the sixteenth line, 7 + 15.
  EXPECT_EQ(TextAt(*first, 22, 2, 74), ListingLine(16, bills[15], "$ 1,234.50"));

  const std::optional<ScreenModel> last = WaitShowingAt(24, 3, kEndOfData);
  ASSERT_TRUE(last.has_value());
  ExpectListingHead(*last);
  EXPECT_EQ(TextAt(*last, 7, 2, 74), ListingLine(17, bills[16], "$    12.50"));
  // Bill 2 stood on this row on the first page, so a blank row shows that the screen was cleared
  // between pages.
  EXPECT_EQ(TextAt(*last, 8, 2, 77), std::string(77, ' '));
  // The page prompt has been cleared from the message line.
  EXPECT_EQ(TextAt(*last, 24, 30, 48), std::string(48, ' '));

  // One beep before the end of the listing, and no sound on the way out.
  EXPECT_EQ(machine.events.Events(), (std::vector<std::string>{kHighBeepEvent}));
  EXPECT_EQ(PayablesBytes(), before);
}

struct PagingCase {
  int bills;
  int pageBreaks;
  friend void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.bills << " bills"; }
};

class ListingPagesTest : public PayEditTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(ListingPagesTest, EverySixteenLinesWaitForAKey) {
  const PagingCase& c = GetParam();
  WriteBills(NumberedBills(c.bills));
  // One key for each full page and one for the closing wait: 32 bills need three. A key too few
  // would leave the program waiting, and the 3 would be spent on a wait instead of the menu.
  Type(kListAll + std::string(static_cast<std::size_t>(c.pageBreaks) + 1, ' '));
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());
  int prompts = 0;
  for (const ScreenModel& screen : Waits()) {
    if (ShowsCentred(screen, 24, kPagePrompt)) ++prompts;
  }
  EXPECT_EQ(prompts, c.pageBreaks);
  // A file that ends with a full page still ends on a page of its own, with no line on it.
  const std::optional<ScreenModel> last = WaitShowingAt(24, 3, kEndOfData);
  ASSERT_TRUE(last.has_value());
  ExpectListingHead(*last);
  // True for 0, 16 and 32 bills. With 17, the last page holds one bill on row 7, so the row must
  // not be blank.
  const bool emptyLastPage = c.bills % 16 == 0;
  EXPECT_EQ(TextAt(*last, 7, 2, 77) == std::string(77, ' '), emptyLastPage);
}

INSTANTIATE_TEST_SUITE_P(Counts, ListingPagesTest,
                         ::testing::Values(PagingCase{0, 0}, PagingCase{15, 0}, PagingCase{16, 1},
                                           PagingCase{17, 1}, PagingCase{32, 2}, PagingCase{33, 2}),
                         [](const ::testing::TestParamInfo<PagingCase>& param) {
                           return std::to_string(param.param.bills) + "Bills";
                         });

TEST_F(PayEditTest, AnAmountTooWideForItsColumnLeavesTheCodeAndTheFrameWhole) {
  WriteConfig("NO ", "YES");
  WriteBills({SampleBill("P", "123456789")});
  // No key follows for the closing wait, so the session stops there and Run() returns false.
  Type(kListAll);
  EXPECT_FALSE(Run());
  const std::optional<ScreenModel> last = WaitShowingAt(24, 3, kEndOfData);
  ASSERT_TRUE(last.has_value());
  // The amount with its % sign fills columns 63 to 72, the code stays at 75 and the frame at 79
  // and 80. The frame's characters are taken from row 8, which has no bill.
  EXPECT_EQ(TextAt(*last, 7, 63, 18), "%123456789  P   " + TextAt(*last, 8, 79, 2));
}

}  // namespace
}  // namespace duebook
