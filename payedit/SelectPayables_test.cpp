/*
 * Drives the selection of bills from the program's menu down to the stored pay code, and checks
 * the screens, the sounds and the bytes of the payables file. Sessions are typed in advance and
 * run to their end, after which the recorded waits and events are searched for the moment a
 * message appeared. File bytes are compared as a whole, so a change to another field or bill would
 * show too. Cases that leave those bytes alike use a write-protected file to tell a write from
 * none.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "payedit/PayEditTestSupport.h"
#include "toolkit/testing/CrashedSessions.h"

namespace duebook {
namespace {

// The menu's item 2 and the sub-menu's item 1: the selection screen.
const std::string kSelect = "21";
const std::string kPrompt = "Enter the record number or RETURN if done: ";
const std::string kCodes = "{P}ay/{N}o pay/{A}lready paid/{D}elete/{S}kip";

// The events' first count entries (fewer when there are fewer).
std::vector<std::string> First(const std::vector<std::string>& events, std::size_t count) {
  // The limit keeps the end within the list, so a session with too few events fails the comparison
  // instead of reading past the end.
  return {events.begin(), events.begin() + static_cast<long>(std::min(count, events.size()))};
}

// A bill's summary line from column 2 to column 75.
std::string SummaryLine(int n, const PayableRecord& bill) {
  // The amount is fixed because the tests that use this line take their bills from NumberedBills
  // and leave the amount alone.
  return Placed({{2, " " + std::to_string(n) + " "},
                 {7, bill.vendorNumber},
                 {13, bill.vendorName},
                 {44, bill.accountNumber.substr(0, 18)},
                 {63, "$ 1,234.50"},
                 {75, bill.payCode}})
      .substr(1);
}

TEST_F(PayEditTest, AnEmptyFileIsRefusedBeforeTheSubMenu) {
  WriteConfig("NO ", "YES");
  Type("2");
  Type(kLeaveProgram);  // the refusal goes back to the program's menu
  ASSERT_TRUE(Run());
  // The error tone brings a pause of its own, hence two in a row: the second is the short pause
  // that follows the cue.
  EXPECT_EQ(First(EventsFromWhenShown(24, 3, "No data in file..."), 4),
            (std::vector<std::string>{"tone 200 5", "tone 100 5", "pause 1000", "pause 1000"}));
  EXPECT_FALSE(WaitShowingAt(3, 32, "Select Payables").has_value());
  EXPECT_EQ(PayablesBytes(), "");
}

TEST_F(PayEditTest, TheSubMenuOffersTheSelectionAndAWayBack) {
  WriteConfig("NO ", "YES");
  WriteBills(NumberedBills(1));
  const std::string before = PayablesBytes();
  // The first 2 opens the sub-menu and the second takes its exit item, which leads back to the
  // program's menu.
  Type("22");
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> menu = WaitShowingAt(11, 25, " 1  Select Payables       ");
  ASSERT_TRUE(menu.has_value());
  EXPECT_EQ(TextAt(*menu, 3, 32, 15), "Select Payables");
  EXPECT_EQ(TextAt(*menu, 8, 29, 21), "OPTION SELECTION MENU");
  EXPECT_EQ(TextAt(*menu, 12, 25, 26), " 2  Exit to previous menu ");
  // The program's menu has its third item on this row, so a blank row shows that it does not
  // remain under the two items here.
  EXPECT_EQ(TextAt(*menu, 13, 25, 26), std::string(26, ' '));
  EXPECT_EQ(TextAt(*menu, 24, 23, 34), "Choose from one of the above items");
  // Its exit beeps once; leaving the program makes no sound.
  EXPECT_EQ(machine.events.Events(), (std::vector<std::string>{kHighBeepEvent}));
  EXPECT_EQ(PayablesBytes(), before);
}

struct ChoiceCase {
  // Upper or lower case: the cases type n and a as well as P and D, and the same codes are stored
  // as for capitals.
  std::string key;
  std::string stored;
  std::string message;
  std::vector<std::string> cue;
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << "key " << c.key; }
};

class PayChoiceTest : public PayEditTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PayChoiceTest, EachChoiceStoresItsCodeAndNothingElse) {
  const ChoiceCase& c = GetParam();
  WriteConfig("NO ", "YES");
  std::vector<PayableRecord> bills = NumberedBills(3);
  WriteBills(bills);
  // Bill 2 is chosen and given its code, then Enter alone ends the selection. That goes straight
  // back to the program's menu, not to the sub-menu, so the 3 typed next leaves the program.
  Type(kSelect + "2\r" + c.key + "\r");
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());

  // Index 1 is bill 2. The expected file is built from the same bills with this one field changed.
  bills[1].payCode = c.stored;
  EXPECT_EQ(PayablesBytes(), PackedRecords(bills));
  // The message stands for the pause; the choice's cue follows it.
  std::vector<std::string> expected = {kShortPauseEvent};
  expected.insert(expected.end(), c.cue.begin(), c.cue.end());
  // Centred text starts at half the free width, rounded down: a message of 25 characters starts at
  // (80 - 25) / 2 = 27.
  const int column = static_cast<int>(80 - c.message.size()) / 2;
  EXPECT_EQ(First(EventsFromWhenShown(24, column, c.message), expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PayChoiceTest,
    ::testing::Values(ChoiceCase{"P", "P", "Record marked for PAYMENT", {kHighBeepEvent}},
                      ChoiceCase{"n", "N", "Record marked for NON PAYMENT", {kHighBeepEvent}},
                      ChoiceCase{"a", "X", "Record marked as PAID", kErrorToneEvents},
                      ChoiceCase{"D", "D", "Record marked for DELETION", kErrorToneEvents}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) { return "Key" + param.param.key; });

struct WriteCase {
  std::string name;
  std::string codeBefore;
  std::string key;
  // Whether a write is attempted, not whether the bytes would differ: P on a bill that already has
  // P is written again.
  bool writes;
  friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

class ChoiceWriteTest : public PayEditTest, public ::testing::WithParamInterface<WriteCase> {};

// A write-protected file shows whether a choice writes at all: a write ends in the error trap.
TEST_P(ChoiceWriteTest, OnlySkipLeavesTheFileUnwritten) {
  const WriteCase& c = GetParam();
  std::vector<PayableRecord> bills = NumberedBills(3);
  bills[1].payCode = c.codeBefore;
  WriteBills(bills);
  const std::string before = PayablesBytes();
  // Protected only after the bills are written and read back, so that the program's own write is
  // the one refused.
  machine.files.ProtectFile("PAY.DAT", ErrorCode::PermissionDenied);
  Type(kSelect + "2\r" + c.key + "\r");
  Type(kLeaveProgram);
  // The result is not checked, since a refused write ends in the error trap while a skip leaves by
  // the menu.
  Run();
  EXPECT_EQ(WaitShowingAt(1, 1, "An error has occurred.  It is error number  70 ").has_value(),
            c.writes);
  // Holds in both cases: a skip writes nothing and a refused write must leave the old bytes.
  EXPECT_EQ(PayablesBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Choices, ChoiceWriteTest,
                         ::testing::Values(WriteCase{"PayChosenAgainOnAPayBill", "P", "P", true},
                                           WriteCase{"SkipOnAPayBill", "P", "S", false},
                                           WriteCase{"SkipOnANewBill", " ", "s", false}),
                         [](const ::testing::TestParamInfo<WriteCase>& param) {
                           return param.param.name;
                         });

TEST_F(PayEditTest, TheSummaryShowsTheCodeBeforeTheChoice) {
  std::vector<PayableRecord> bills = NumberedBills(3);
  bills[1].payCode = "N";
  WriteBills(bills);
  // Bill 2 is visited twice in one session: the first visit stores P, the second only looks at it
  // and skips.
  Type(kSelect + "2\rP" + "2\rS" + "\r");
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());

  std::vector<const ScreenModel*> asked;
  for (const ScreenModel& screen : Waits()) {
    if (TextAt(screen, 24, 17, 45) == kCodes) asked.push_back(&screen);
  }
  // Stops the test here if a visit is lacking, as both entries are used below.
  ASSERT_EQ(asked.size(), 2u);
  const ScreenModel& first = *asked[0];
  EXPECT_EQ(TextAt(first, 3, 32, 15), "SELECT PAYABLES");
  EXPECT_EQ(TextAt(first, 6, 2, 76), Placed({{2, "NO"},
                                             {7, "VEND#"},
                                             {13, "VENDOR NAME"},
                                             {44, "ACCOUNT NUMBER"},
                                             {63, "AMOUNT DUE"},
                                             {74, "CODE"}})
                                         .substr(1));
  EXPECT_EQ(TextAt(first, 7, 2, 77), std::string(77, '='));
  EXPECT_EQ(TextAt(first, 8, 2, 74), SummaryLine(2, bills[1]));
  EXPECT_EQ(TextAt(first, 20, 28, 24), "Select from codes below:");

  bills[1].payCode = "P";
  // The second visit reads the record from the file again, so it shows the P just stored in place
  // of the N.
  EXPECT_EQ(TextAt(*asked[1], 8, 2, 74), SummaryLine(2, bills[1]));
  EXPECT_EQ(PayablesBytes(), PackedRecords(bills));
}

struct SelectNumberCase {
  std::string name;
  std::string typed;
  int record;           // the bill selected; 0 when refused
  std::string refusal;  // the message of a refusal
  friend void PrintTo(const SelectNumberCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
};

class SelectNumberTest : public PayEditTest,
                         public ::testing::WithParamInterface<SelectNumberCase> {};

TEST_P(SelectNumberTest, TheNumberIsRoundedThenCheckedAgainstTheFile) {
  const SelectNumberCase& c = GetParam();
  WriteConfig("NO ", "YES");
  const std::vector<PayableRecord> bills = NumberedBills(3);
  WriteBills(bills);
  const std::string before = PayablesBytes();
  // An accepted number leads to the choice of code, which S answers without a write. A refused one
  // returns to the prompt at once, so Enter alone is enough and an S would be taken as another
  // record number.
  Type(kSelect + c.typed + "\r" + (c.record > 0 ? "S" : "") + "\r");
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(PayablesBytes(), before);

  if (c.record > 0) {
    const std::optional<ScreenModel> asked = WaitShowingAt(24, 17, kCodes);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(TextAt(*asked, 8, 2, 74), SummaryLine(c.record, bills[c.record - 1]));
    return;
  }
  EXPECT_FALSE(WaitShowingAt(24, 17, kCodes).has_value());
  // Here the pause comes before the error tone, the reverse of the refusal of an empty file; the
  // last pause belongs to the tone.
  EXPECT_EQ(First(EventsFromWhenShown(24, 3, c.refusal), 4),
            (std::vector<std::string>{"pause 1000", "tone 200 5", "tone 100 5", "pause 1000"}));
  // The prompt comes again on the refusal's own screen.
  const auto again = std::find_if(Waits().rbegin(), Waits().rend(), [](const ScreenModel& s) {
    // The search runs backwards from the last wait, so it finds the prompt asked after the refusal
    // and not the first one.
    return TextAt(s, 24, 3, static_cast<int>(kPrompt.size())) == kPrompt;
  });
  ASSERT_NE(again, Waits().rend());
  // The title tells the screens apart: a refusal draws it in mixed case, the selection itself in
  // capitals.
  EXPECT_EQ(TextAt(*again, 3, 32, 15), "Select Payables");
  // The number typed before must be gone from the place where the next one is typed.
  EXPECT_EQ(TextAt(*again, 24, 3 + static_cast<int>(kPrompt.size()), 10), std::string(10, ' '));
}

const std::string kLowestSelectable = "LOWEST File# Available: 1";
// The formatted number has a space on each side, which gives two spaces before the 3 and one after
// it.
const std::string kHighest = "HIGHEST File# Available:  3 ";

INSTANTIATE_TEST_SUITE_P(
    Typed, SelectNumberTest,
    ::testing::Values(SelectNumberCase{"TwoPointSixIsThree", "2.6", 3, ""},
                      SelectNumberCase{"HalfGoesToTheEvenTwo", "2.5", 2, ""},
                      SelectNumberCase{"ThreePointFourIsThree", "3.4", 3, ""},
                      SelectNumberCase{"APointFourIsZero", "0.4", 0, kLowestSelectable},
                      SelectNumberCase{"HalfGoesToTheEvenZero", "0.5", 0, kLowestSelectable},
                      SelectNumberCase{"ALetter", "X", 0, kLowestSelectable},
                      SelectNumberCase{"Negative", "-1", 0, kLowestSelectable},
                      SelectNumberCase{"HalfGoesToTheEvenFour", "3.5", 0, kHighest},
                      SelectNumberCase{"OneAboveTheCount", "4", 0, kHighest},
                      SelectNumberCase{"TwentyDigits", "99999999999999999999", 0, kHighest}),
    [](const ::testing::TestParamInfo<SelectNumberCase>& param) { return param.param.name; });

// A power loss anywhere leaves the bill's code as it was or as chosen, and as chosen once the
// screen has said so.
TEST(PayEditCrashTest, AChosenCodeIsOldOrNewAndNewOnceReported) {
  // Each call builds a new session with its own bills and keys, so a run starts from the same
  // state as the one before it.
  const SessionMaker make = [] {
    auto session = std::make_unique<ProgramSession>("payedit", RunPayEdit);
    session->WriteConfig();
    session->WriteBills(NumberedBills(3));
    // The bills start without a pay code, so the D stored for bill 2 can be told from the old
    // state.
    session->Type(kSelect + "2\rD\r");
    session->Type(kLeaveProgram);
    return session;
  };
  ExpectEveryCrashLeavesNoneOrAllOfEachChange(
      make, {ChangeOf<PayableRecord>("Record marked for DELETION")});
}

}  // namespace
}  // namespace duebook
