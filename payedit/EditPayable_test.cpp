/*
 * Tests the editing of one bill by record number, from the number typed at the prompt to the bytes
 * left in the payables file. The parameter tables cover the answers given around the form, the
 * rounding of typed numbers and the numbers that are refused. Most tests compare the whole file
 * with a copy taken before or with bills built in memory, so a change to a neighbouring record
 * shows as well. A last test cuts the power during an edit.
 */
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "payedit/PayEditTestSupport.h"
#include "toolkit/PayablesForm.h"
#include "toolkit/testing/CrashedSessions.h"

namespace duebook {
namespace {

// The menu's item 1, then the record number typed at the prompt.
std::string EditRecordKeys(const std::string& typed) {
  // The menu takes its 1 as a single key, without Enter; the record number is a line and needs
  // one.
  return "1" + typed + "\r";
}

// One modify pass over the 19 fields: Enter keeps a field, a text typed replaces it.
std::string ModifyPass(const std::map<std::size_t, std::string>& typed = {}) {
  std::string keys;
  for (std::size_t row = 0; row < kPayablesFormRows; ++row) {
    auto found = typed.find(row);
    // An untouched field adds exactly one character, a fact the test of the offered payment amount
    // uses to stop partway through the pass.
    keys += (found == typed.end() ? "" : found->second) + "\r";
  }
  return keys;
}

const std::string kModifyQuestion = "Modify This Record? (y/n)->";

struct FormCase {
  std::string name;
  std::string keys;  // from the question after the display pass
  // The second bill as it must be on disk afterwards; none when nothing is written.
  std::function<void(PayableRecord&)> change;
  friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
};

class EditOutcomeTest : public PayEditTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(EditOutcomeTest, WritesOnlyAfterAModifyPass) {
  const FormCase& c = GetParam();
  // Three bills, with the second one edited, leave a record on either side that must come through
  // unchanged.
  WriteBills(NumberedBills(3));
  const std::string before = PayablesBytes();
  Type(EditRecordKeys("2") + c.keys);
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());

  // Stays empty when the message never appeared, which is what the cases without a change expect.
  const std::vector<std::string> afterMessage =
      EventsFromWhenShown(24, 3, "Record Updated Successfully ");
  // An empty std::function, given as nullptr in the table, marks a case that must leave the file
  // as it was.
  if (!c.change) {
    EXPECT_EQ(PayablesBytes(), before);
    EXPECT_TRUE(afterMessage.empty());
    return;
  }
  std::vector<PayableRecord> expected = NumberedBills(3);
  c.change(expected[1]);
  // Every field kept with Enter is written back with its padding; the reserved bytes stay.
  EXPECT_EQ(PayablesBytes(), PackedRecords(expected));
  ASSERT_FALSE(afterMessage.empty());
  EXPECT_EQ(afterMessage.front(), kShortPauseEvent);
}

// The payment amount is offered the amount due in every modify pass.
void PaysTheAmountDue(PayableRecord& bill) {
  bill.paymentAmount = bill.amountDue;
}

// The keys begin at the modify question. Y opens a pass, ModifyPass fills it in, and the next key
// says whether the data is OK; N there brings the modify question back. So NN after a pass still
// writes the changes and NY starts another pass, whereas N at the start, or ^ or exit in the key
// field, writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, EditOutcomeTest,
    ::testing::Values(
        FormCase{"NoRightAfterTheDisplayPass", "N", nullptr},
        FormCase{"AcceptedAfterAModifyPass", "Y" + ModifyPass({{kDueDateRow, "05/01/90"}}) + "Y",
                 [](PayableRecord& bill) {
                   bill.dueDate = "05/01/90";
                   PaysTheAmountDue(bill);
                 }},
        FormCase{"DataNotOkAndNoFurtherModify",
                 "Y" + ModifyPass({{kInvoiceNumberRow, "INV-99"}}) + "NN",
                 [](PayableRecord& bill) {
                   bill.invoiceNumber = "INV-99";
                   PaysTheAmountDue(bill);
                 }},
        FormCase{"TwoModifyPassesKeepBothChanges",
                 "Y" + ModifyPass({{kDueDateRow, "05/01/90"}}) + "NY" +
                     ModifyPass({{kCityRow, "Shelbyville"}, {kPaymentAmountRow, "50"}}) + "Y",
                 [](PayableRecord& bill) {
                   bill.dueDate = "05/01/90";
                   bill.city = "Shelbyville";
                   // Typed over the amount due that the second pass offers, so this case alone
                   // does not call PaysTheAmountDue.
                   bill.paymentAmount = "50";
                 }},
        FormCase{"KeyChangedAndNothingElse", "Y" + ModifyPass({{kVendorNumberRow, "V0099"}}) + "Y",
                 [](PayableRecord& bill) {
                   bill.vendorNumber = "V0099";
                   PaysTheAmountDue(bill);
                 }},
        FormCase{"AnAmountThatIsNotANumberIsAskedAgain",
                 "Y" + ModifyPass({{kAmountDueRow, "2,450.00\r2450.00"}}) + "Y",
                 [](PayableRecord& bill) {
                   // The comma makes the first entry invalid, so the same field asks again and
                   // takes 2450.00. The payment amount then follows the corrected figure, not the
                   // stored one.
                   bill.amountDue = "2450.00";
                   PaysTheAmountDue(bill);
                 }},
        FormCase{"ControlKeysAreNotTaken",
                 "Y" + ModifyPass({{kInvoiceNumberRow, "\x1bINV\t-9\x7f" "9\x1b"}}) + "Y",
                 [](PayableRecord& bill) {
                   // Escape, Tab and Delete drop out of the typed text and leave INV-99. Its
                   // literal is split after \x7f because the 9 that follows would otherwise be
                   // read as part of the hexadecimal escape.
                   bill.invoiceNumber = "INV-99";
                   PaysTheAmountDue(bill);
                 }},
        FormCase{"BackedOutOfTheKeyField", "Y^", nullptr},
        FormCase{"ExitTypedIntoTheKeyField", "Yexit\r", nullptr}),
    [](const ::testing::TestParamInfo<FormCase>& param) { return param.param.name; });

TEST_F(PayEditTest, TheBillIsShownOnBrownAndItsModifyPassOffersTheAmountDue) {
  WriteConfig("YES", "NO ");
  WriteBills(NumberedBills(3));
  // Up to the first key of the payment amount's step in the modify pass.
  Type(EditRecordKeys("2") + "Y" + ModifyPass().substr(0, kPaymentAmountRow));
  EXPECT_FALSE(Run());

  const std::optional<ScreenModel> shown = WaitShowingAt(24, 50, kModifyQuestion);
  ASSERT_TRUE(shown.has_value());
  // The display pass: every field exists; the payment amount is the stored one.
  for (int row = 4; row <= 22; ++row) {
    EXPECT_EQ(TextAt(*shown, row, 17, 8), "<-EXISTS") << row;
  }
  EXPECT_EQ(TextAt(*shown, 4, 28, 5), "V0002");
  EXPECT_EQ(TextAt(*shown, 7, 28, 30), "VENDOR NUMBER 2               ");
  EXPECT_EQ(TextAt(*shown, 13, 28, 10), "$ 1,234.50");
  // The stored payment amount. The modify pass checked below offers 1,234.50 in the same place,
  // which comes from the amount due on row 13.
  EXPECT_EQ(TextAt(*shown, 16, 28, 10), "$    40.00");
  EXPECT_EQ(ColoursAt(*shown, 7, 3), std::make_pair(15, 6));
  EXPECT_EQ(ColoursAt(*shown, 12, 40), std::make_pair(15, 6));

  // The modify pass offers the amount due as the payment amount.
  EXPECT_EQ(TextAt(machine.screen, 16, 2, 1), "*");
  EXPECT_EQ(TextAt(machine.screen, 16, 27, 12), ">$ 1,234.50<");
}

struct NumberCase {
  std::string name;
  std::string typed;
  int record;  // the record shown
  friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
};

class EditRecordNumberTest : public PayEditTest,
                             public ::testing::WithParamInterface<NumberCase> {};

TEST_P(EditRecordNumberTest, TheNumberIsRoundedToTheNearestRecord) {
  const NumberCase& c = GetParam();
  WriteBills(NumberedBills(3));
  const std::string before = PayablesBytes();
  // N at the modify question leaves after the display pass, so the test sees which record was
  // chosen without changing it.
  Type(EditRecordKeys(c.typed) + "N");
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());
  const std::optional<ScreenModel> shown = WaitShowingAt(24, 50, kModifyQuestion);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(TextAt(*shown, 7, 28, 15), "VENDOR NUMBER " + std::to_string(c.record));
  EXPECT_EQ(PayablesBytes(), before);
}

// A number halfway between two records goes to the even one: 2.5 gives 2, while 2.6 gives 3.
INSTANTIATE_TEST_SUITE_P(Typed, EditRecordNumberTest,
                         ::testing::Values(NumberCase{"One", "1", 1},
                                           NumberCase{"TwoPointSixIsThree", "2.6", 3},
                                           NumberCase{"HalfGoesToTheEvenTwo", "2.5", 2},
                                           NumberCase{"OnePointFourIsOne", "1.4", 1},
                                           NumberCase{"LeadingBlanks", "  3", 3},
                                           NumberCase{"TheCountItself", "3.0", 3}),
                         [](const ::testing::TestParamInfo<NumberCase>& param) {
                           return param.param.name;
                         });

struct RefusalCase {
  std::string name;
  std::string typed;
  std::string message;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
};

class EditRefusalTest : public PayEditTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EditRefusalTest, NumbersOutsideTheFileAreRefusedWithTheErrorTone) {
  const RefusalCase& c = GetParam();
  WriteConfig("NO ", "YES");
  WriteBills(NumberedBills(3));
  const std::string before = PayablesBytes();
  Type(EditRecordKeys(c.typed));
  Type(kLeaveProgram);  // the refusal goes back to the menu
  ASSERT_TRUE(Run());
  const std::vector<std::string> events = EventsFromWhenShown(24, 3, c.message);
  ASSERT_GE(events.size(), 4u);
  // The two tones and the first pause belong to the error tone; the second pause keeps the message
  // up a little longer.
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4),
            (std::vector<std::string>{"tone 200 5", "tone 100 5", "pause 1000", "pause 1000"}));
  EXPECT_EQ(PayablesBytes(), before);
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"payedit", "mainmenu"}));
}

// The 3 is the number of bills the test writes, so the two must be changed together.
const std::string kOnlyThree = "Only  3  entries in file...";
const std::string kLowest = "Lowest File Available = 1..";

// The limits apply to the number as typed, before rounding: 3.2 would round to 3 and 0.6 to 1, yet
// both are refused. Text that holds no number gets the same message as a number below 1.
INSTANTIATE_TEST_SUITE_P(
    Typed, EditRefusalTest,
    ::testing::Values(RefusalCase{"OneAboveTheCount", "4", kOnlyThree},
                      RefusalCase{"AFractionAboveTheCount", "3.2", kOnlyThree},
                      RefusalCase{"TwentyDigits", "99999999999999999999", kOnlyThree},
                      RefusalCase{"Zero", "0", kLowest},
                      RefusalCase{"AFractionBelowOne", "0.6", kLowest},
                      RefusalCase{"ALetter", "X", kLowest}, RefusalCase{"Negative", "-2", kLowest},
                      RefusalCase{"OnlyBlanks", "  ", kLowest}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST_F(PayEditTest, AnEmptyFileIsRefusedAndEndsAsTheListingEnds) {
  WriteConfig("NO ", "YES");
  // The blank answers the prompt that closes a listing; the keys after it are then free to reach
  // the menu.
  Type(EditRecordKeys("1") + " ");
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_TRUE(WaitShowingAt(24, 3, "End of Data..press RETURN: ").has_value());
  const std::vector<std::string> events = EventsFromWhenShown(24, 3, "Payables file empty.....");
  ASSERT_GE(events.size(), 5u);
  // The first four events are those of any refusal; the high beep after them leads into the
  // closing prompt.
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 5),
            (std::vector<std::string>{"tone 200 5", "tone 100 5", "pause 1000", "pause 1000",
                                      kHighBeepEvent}));
  EXPECT_EQ(PayablesBytes(), "");
}

// A power loss anywhere leaves the bill as it was or as corrected, and as corrected once the
// screen has said so.
TEST(PayEditCrashTest, AnEditedBillIsWholeOldOrNewAndNewOnceReportedUpdated) {
  // Each call builds a session of its own, with fresh files and the full set of keys, so that no
  // run starts from what an earlier one wrote.
  const SessionMaker make = [] {
    auto session = std::make_unique<ProgramSession>("payedit", RunPayEdit);
    session->WriteConfig();
    session->WriteBills(NumberedBills(3));
    session->Type(EditRecordKeys("2") + "Y" + ModifyPass({{kDueDateRow, "05/01/90"}}) + "Y");
    session->Type(kLeaveProgram);
    return session;
  };
  ExpectEveryCrashLeavesNoneOrAllOfEachChange(
      make, {ChangeOf<PayableRecord>("Record Updated Successfully")});
}

}  // namespace
}  // namespace duebook
