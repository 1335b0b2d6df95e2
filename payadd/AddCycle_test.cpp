/*
 * Plays typed keys through the add cycle and checks the screens it showed and the bytes it left in
 * the data files. Type queues keys, Run plays them, and afterwards Waits and Pauses give the
 * screens recorded on the way. Here a run typed through to kExit ends true; one whose keys stop
 * earlier ends false, and machine.screen then holds the screen it stopped at. The key strings must
 * match the cycle's questions one for one, because a missing or extra answer shifts the ones
 * behind it.
 */
#include <map>
#include <string>
#include <vector>

#include "datafiles/TextFields.h"
#include "payadd/PayAddTestSupport.h"

namespace duebook {
namespace {

// A new vendor's bill typed in full enough to tell its fields apart.
TypedFields NewBill(const std::string& invoice, const std::string& amount) {
  // Rows left out keep what the form offers, which is how the first test sees the account number
  // and the payment amount filled in without being typed.
  return {{kDueDateRow, "04/01/90"},
          {kInvoiceNumberRow, invoice},
          {kVendorNameRow, "NEW VENDOR"},
          {kAmountDueRow, amount},
          {kRemittance1Row, "First delivery"}};
}

TEST_F(PayAddTest, FirstBillOnAnEmptyFileIsRecordOneAndTheNextRecordTwo) {
  Type(kToAddCycle);
  // Enter leaves the vendor prompt empty, FormKeys fills the form, Y accepts it and N declines
  // adding the vendor. The Y typed next answers the question of another record and starts the
  // second cycle in the same run.
  Type("\r" + FormKeys("V0099", NewBill("INV-1", "25.50")) + "YN");
  Type("Y");
  Type("\r" + FormKeys("V0098", NewBill("INV-2", "7")) + "YN");
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());

  std::vector<ScreenModel> prompts;
  for (const ScreenModel& screen : Waits()) {
    if (ShowsVendorPrompt(screen)) prompts.push_back(screen);
  }
  ASSERT_EQ(prompts.size(), 2u);
  // The number is shown with a blank on both sides, so 15 characters of label and the 3 of " 1 "
  // make the 18 compared. The form repeats the line one column further left.
  EXPECT_EQ(TextAt(prompts[0], 1, 3, 18), "Adding Record#  1 ");
  EXPECT_EQ(TextAt(prompts[1], 1, 3, 18), "Adding Record#  2 ");
  const std::optional<ScreenModel> form = WaitShowing("DATA ENTRY/EDIT SCREEN");
  ASSERT_TRUE(form);
  EXPECT_EQ(TextAt(*form, 1, 2, 18), "Adding Record#  1 ");

  PayableRecord first;
  first.vendorNumber = "V0099";
  first.dueDate = "04/01/90";
  first.invoiceNumber = "INV-1";
  first.vendorName = "NEW VENDOR";
  first.amountDue = "25.50";
  first.accountNumber = "INV-1";  // left empty: takes the invoice number
  first.paymentAmount = "25.50";  // kept with Enter: the amount due
  first.remittance1 = "First delivery";
  const std::string bytes = Bytes("PAY.DAT");
  ASSERT_EQ(bytes.size(), 2 * PayableRecord::kLength);
  // Comparing the whole packed record also catches an untyped field that was written with anything
  // but its default.
  EXPECT_EQ(bytes.substr(0, PayableRecord::kLength), first.Pack());
  // The 20 bytes from offset 426 must be zero in both records; the next line counts the same
  // offset from the start of the second one.
  EXPECT_EQ(bytes.substr(426, 20), std::string(20, '\0'));
  EXPECT_EQ(bytes.substr(PayableRecord::kLength + 426, 20), std::string(20, '\0'));
  EXPECT_EQ(ReadBills().at(1).invoiceNumber, FitField("INV-2", 25));
}

TEST_F(PayAddTest, BillIsAppendedBehindTheBillsOnFileWhichStayAsTheyWere) {
  PayableRecord kept = SampleBill("P");
  // Fills all 20 characters with text that a new bill would not have, so the comparison of the old
  // bytes below fails if the append rewrites this record instead of leaving it alone.
  kept.reserved = "kept reserved bytes!";
  WriteBills({SampleBill("N"), kept});
  const std::string before = Bytes("PAY.DAT");
  Type(kToAddCycle);
  Type("\r" + FormKeys("V0099", NewBill("INV-3", "9")) + "YN");
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());
  const std::optional<ScreenModel> form = WaitShowing("DATA ENTRY/EDIT SCREEN");
  ASSERT_TRUE(form);
  EXPECT_EQ(TextAt(*form, 1, 2, 18), "Adding Record#  3 ");
  const std::string after = Bytes("PAY.DAT");
  ASSERT_EQ(after.size(), 3 * PayableRecord::kLength);
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(ReadBills().at(2).invoiceNumber, FitField("INV-3", 25));
}

TEST_F(PayAddTest, ColourSettingShowsTheCycleInWhiteOnBlue) {
  WriteConfig("YES");
  Type(kToAddCycle);
  // No exit is typed, so the run stops at the vendor prompt and its colours can be read from the
  // live screen.
  EXPECT_FALSE(Run());
  ASSERT_TRUE(ShowsVendorPrompt(machine.screen));
  EXPECT_EQ(ColoursAt(machine.screen, 3, 28), std::make_pair(7, 1));
  EXPECT_EQ(ColoursAt(machine.screen, 12, 40), std::make_pair(7, 1));
}

// A rule of the entry form as the bill written shows it.
struct EntryRuleCase {
  const char* name;
  std::string vendorKeys;  // at the vendor prompt, up to the form
  std::string keyField;
  TypedFields typed;
  // A pointer to member lets the one test body check whichever field of the bill the case is
  // about.
  std::string PayableRecord::*field;
  std::string stored;  // the field as written, without its padding
  friend void PrintTo(const EntryRuleCase& c, std::ostream* os) { *os << c.name; }
};

class EntryRuleTest : public PayAddTest, public ::testing::WithParamInterface<EntryRuleCase> {};

TEST_P(EntryRuleTest, TheBillIsWrittenByTheFormsRules) {
  const EntryRuleCase& c = GetParam();
  WriteTwoVendors("1234567890ABCDEFGHIJ-KLMNOPQRS");
  Type(kToAddCycle);
  Type(c.vendorKeys + FormKeys(c.keyField, c.typed) + "Y");
  // An empty key field marks a found vendor, for whom WriteBill asks nothing. An N typed anyway
  // would answer the question of another record, and the N after it would land on the menu.
  if (c.keyField != "") Type("N");  // a new vendor is not added
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());
  const std::vector<PayableRecord> bills = ReadBills();
  ASSERT_EQ(bills.size(), 1u);
  EXPECT_EQ(Trimmed(bills[0].*c.field), c.stored);
}

// The vendor's account number has 30 characters. The invoice number keeps the first 25, ending in
// "KLMN", while the account number field holds all 30. In the same way the check number 1234567 is
// cut to 123456. The cases with a found vendor type V12 and expect the key as the vendor file has
// it, V0012.
INSTANTIATE_TEST_SUITE_P(
    Rules, EntryRuleTest,
    ::testing::Values(EntryRuleCase{"account number left empty takes the invoice number",
                                    "\r",
                                    "V0099",
                                    {{kInvoiceNumberRow, "INV-1"}},
                                    &PayableRecord::accountNumber,
                                    "INV-1"},
                      EntryRuleCase{"account number typed stays",
                                    "\r",
                                    "V0099",
                                    {{kInvoiceNumberRow, "INV-1"}, {kAccountNumberRow, "MINE"}},
                                    &PayableRecord::accountNumber,
                                    "MINE"},
                      EntryRuleCase{"enter on the payment amount keeps the amount due",
                                    "\r",
                                    "V0099",
                                    {{kAmountDueRow, "12.5"}},
                                    &PayableRecord::paymentAmount,
                                    "12.5"},
                      EntryRuleCase{"a payment amount typed replaces it",
                                    "\r",
                                    "V0099",
                                    {{kAmountDueRow, "12.5"}, {kPaymentAmountRow, "10"}},
                                    &PayableRecord::paymentAmount,
                                    "10"},
                      EntryRuleCase{"a seven-character check number keeps six",
                                    "\r",
                                    "V0099",
                                    {{kCheckNumberRow, "1234567"}},
                                    &PayableRecord::checkNumber,
                                    "123456"},
                      EntryRuleCase{"a found vendor's account offered as invoice number",
                                    "V12\rY",
                                    "",
                                    {},
                                    &PayableRecord::invoiceNumber,
                                    "1234567890ABCDEFGHIJ-KLMN"},
                      EntryRuleCase{"a found vendor's account number stays whole",
                                    "V12\rY",
                                    "",
                                    {},
                                    &PayableRecord::accountNumber,
                                    "1234567890ABCDEFGHIJ-KLMNOPQRS"},
                      EntryRuleCase{"a found vendor's number is the key",
                                    "V12\rY",
                                    "",
                                    {},
                                    &PayableRecord::vendorNumber,
                                    "V0012"}));

// The invoice number's row when its step first waits, in the entry pass (marker ">") and in
// the modify pass (marker "*"); the next row has no marker yet.
std::map<std::string, std::string> InvoiceRowsAsAsked(const ProgramSession& session) {
  std::map<std::string, std::string> asked;
  for (const ScreenModel& screen : session.Waits()) {
    // A blank marker on row 7 means the form has not gone past the invoice number in this pass.
    // emplace does not replace an entry, so the first such screen for a marker is the one kept.
    if (TextAt(screen, 7, 2, 1) == " ")
      asked.emplace(TextAt(screen, 6, 2, 1), TextAt(screen, 6, 17, 38));
  }
  return asked;
}

TEST_F(PayAddTest, FoundVendorsAccountIsOfferedAsInvoiceNumberWhileNoneIsTyped) {
  const std::string account = "1234567890ABCDEFGHIJ-KLMNOPQRS";
  WriteTwoVendors(account);
  Type(kToAddCycle);
  Type("V12\rY" + FormKeys("") + "N");  // the offer kept with Enter, data not OK
  Type("Y" + FormKeys("") + "Y");        // modify pass, kept
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());

  // Eleven characters of prompt, 25 of account number and the closing "< " make the 38 columns
  // that InvoiceRowsAsAsked cuts out from column 17.
  const std::string shown = "<- ENTER  >" + account.substr(0, 25) + "< ";
  // Indexing a marker that was not seen yields an empty string, so a pass that did not take place
  // fails the comparison.
  std::map<std::string, std::string> asked = InvoiceRowsAsAsked(*this);
  EXPECT_EQ(asked[">"], shown);
  EXPECT_EQ(asked["*"], shown);
  EXPECT_EQ(Trimmed(ReadBills().at(0).invoiceNumber), account.substr(0, 25));
}

// The vendor's account number is offered in the first pass only as a starting value. Once CM-40112
// has been typed, the modify pass must offer that instead, and the account number itself must
// still be LL-2207.
TEST_F(PayAddTest, ATypedInvoiceNumberSurvivesAModifyPass) {
  WriteTwoVendors("LL-2207");
  Type(kToAddCycle);
  Type("V12\rY" + FormKeys("", {{kInvoiceNumberRow, "CM-40112"}}) + "N");  // not OK
  Type("Y" + FormKeys("") + "Y");  // modify pass, every field kept with Enter
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());

  std::map<std::string, std::string> asked = InvoiceRowsAsAsked(*this);
  EXPECT_EQ(asked[">"], "<- ENTER  >LL-2207                  < ");
  EXPECT_EQ(asked["*"], "<- ENTER  >CM-40112                 < ");
  EXPECT_EQ(Trimmed(ReadBills().at(0).invoiceNumber), "CM-40112");
  EXPECT_EQ(Trimmed(ReadBills().at(0).accountNumber), "LL-2207");
}

// Control keys typed into a field: none is stored, each is refused with the error tone, and
// the field takes the other keys as typed.
struct ControlKeyCase {
  const char* name;
  std::string typed;  // into the invoice number, key by key
  std::string stored;
  int refused;
  friend void PrintTo(const ControlKeyCase& c, std::ostream* os) { *os << c.name; }
};

class ControlKeyTest : public PayAddTest, public ::testing::WithParamInterface<ControlKeyCase> {};

TEST_P(ControlKeyTest, NoControlByteIsStored) {
  const ControlKeyCase& c = GetParam();
  WriteConfig("NO ", "YES");
  Type(kToAddCycle);
  // After the form, Y accepts the data, the first N declines adding the vendor and the second N
  // declines another record; kExit then leaves the menu.
  Type("\r" + FormKeys("V0099", {{kInvoiceNumberRow, c.typed}}) + "YNN" + kExit);
  EXPECT_TRUE(Run());
  ASSERT_EQ(ReadBills().size(), 1u);
  EXPECT_EQ(Trimmed(ReadBills()[0].invoiceNumber), c.stored);
  EXPECT_EQ(CountOf("tone 100 10"), c.refused);
}

// Two literals are split because C and D are hex digits and would otherwise be read as part of the
// escape before them. The case with the zero byte gives its length, 4, since a plain C string
// would end at that byte and lose the E. The last case shows that a byte above the ASCII range,
// \x82, is stored like a letter and sounds no tone.
INSTANTIATE_TEST_SUITE_P(
    Keys, ControlKeyTest,
    ::testing::Values(ControlKeyCase{"escape after the text", "INV-RESIZE\x1b", "INV-RESIZE", 1},
                      ControlKeyCase{"escape as the first key", "\x1bINV-1", "INV-1", 1},
                      ControlKeyCase{"tab, delete and ctrl-a inside", "A\tB\x7f" "C\x01", "ABC",
                                     3},
                      ControlKeyCase{"ctrl-z and a zero byte", std::string("\x1a" "D\0E", 4),
                                     "DE", 2},
                      ControlKeyCase{"letters and marks only", "CM-40/112 \x82", "CM-40/112 \x82",
                                     0}));

// The keys of one amount typed key by key: a text shorter than the field ends with Enter.
std::string AmountKeys(const std::string& typed) {
  // The tenth character fills the field and ends it, so an Enter after 9999999999 would go to the
  // next field; 12.345, with six characters, needs one.
  return typed + (typed.size() < 10 ? "\r" : "");
}

// The keys of a new vendor's bill up to its amount due, and on from the field after it.
const std::string kUpToAmountDue = "\rV0099\r" + std::string(8, '\r');
// Nine times Enter keeps what the remaining fields offer, the payment amount among them.
const std::string kAfterAmountDue = std::string(9, '\r');

std::string RefusedAmountMessage(const std::string& typed) {
  return "\"" + typed + "\" is not an amount - type it like 2450.00";
}

// An amount as typed: a plain decimal number is taken; any other text is refused with what was
// typed and an example, and the field is asked again.
struct TypedAmountCase {
  std::string typed;
  bool refused;
  friend void PrintTo(const TypedAmountCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
};

class TypedAmountTest : public PayAddTest, public ::testing::WithParamInterface<TypedAmountCase> {};

TEST_P(TypedAmountTest, OnlyAPlainNumberIsTaken) {
  const TypedAmountCase& c = GetParam();
  Type(kToAddCycle);
  Type(kUpToAmountDue + AmountKeys(c.typed));
  // The refused text is gone from the field, so the replacement is typed in full without deleting
  // anything first.
  if (c.refused) Type(AmountKeys("2450.00"));
  Type(kAfterAmountDue + "YNN" + kExit);
  EXPECT_TRUE(Run());

  const std::vector<PayableRecord> bills = ReadBills();
  ASSERT_EQ(bills.size(), 1u);
  const std::string stored = c.refused ? "2450.00" : c.typed;
  // Trimmed on both sides, because the case "12.5 " is typed with a trailing blank and the stored
  // field has its padding.
  EXPECT_EQ(Trimmed(bills[0].amountDue), Trimmed(stored));
  // The payment amount is passed with Enter, so it must follow the amount finally taken, not the
  // refused text.
  EXPECT_EQ(Trimmed(bills[0].paymentAmount), Trimmed(stored));
  const std::optional<ScreenModel> refusal = PauseShowing(RefusedAmountMessage(c.typed));
  ASSERT_EQ(refusal.has_value(), c.refused);
  EXPECT_EQ(CountOf("pause 3500"), c.refused ? 1 : 0);
  // Asked again with the typed text gone and the message line as it stood before.
  std::vector<ScreenModel> asked;
  for (const ScreenModel& screen : Waits()) {
    // Matches the field while it is still empty, so a screen with typed characters does not count.
    // What is collected is the number of times the amount was asked: once, or twice after a
    // refusal.
    if (TextAt(screen, 13, 17, 22) == "<- ENTER  >$         <") asked.push_back(screen);
  }
  ASSERT_EQ(asked.size(), c.refused ? 2u : 1u);
  EXPECT_EQ(asked.back().RowText(24), asked.front().RowText(24));
  if (c.refused) {
    EXPECT_TRUE(ShowsCentred(*refusal, 24, RefusedAmountMessage(c.typed)));
  }
}

// One or two decimals, a leading sign and a missing whole part are taken; three decimals, a
// thousands comma, a currency sign, a lone "-" and a second point are not. A blank is accepted at
// the end but not between digits. "1O32.66" has a letter O in place of the zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedAmountTest,
    ::testing::Values(TypedAmountCase{"2,450.00", true}, TypedAmountCase{"1O32.66", true},
                      TypedAmountCase{"$12.50", true}, TypedAmountCase{"12.345", true},
                      TypedAmountCase{"1.2.3", true}, TypedAmountCase{"12 50", true},
                      TypedAmountCase{"abc", true}, TypedAmountCase{"-", true},
                      TypedAmountCase{"2450.00", false}, TypedAmountCase{"12.5 ", false},
                      TypedAmountCase{"-25", false}, TypedAmountCase{"+7", false},
                      TypedAmountCase{".50", false}, TypedAmountCase{"9999999999", false}));

TEST_F(PayAddTest, AnAmountRetypedInAModifyPassIsCheckedToo) {
  Type(kToAddCycle);
  Type(kUpToAmountDue + AmountKeys("12.50") + kAfterAmountDue + "N");
  // In the modify pass the nine Enters keep the key field and the eight fields before the amount.
  // "1O.00", again with a letter O, is refused there, and 10.00 then replaces the 12.50 of the
  // first pass.
  Type("Y" + std::string(9, '\r') + AmountKeys("1O.00") + AmountKeys("10.00") +
       kAfterAmountDue + "YNN" + kExit);
  EXPECT_TRUE(Run());
  EXPECT_TRUE(PauseShowing(RefusedAmountMessage("1O.00")));
  ASSERT_EQ(ReadBills().size(), 1u);
  EXPECT_EQ(Trimmed(ReadBills()[0].amountDue), "10.00");
}

// Ways out of a cycle before its bill is accepted: nothing is written.
struct LeaveCase {
  const char* name;
  std::string keys;  // from the first vendor prompt on
  bool endsAtMenu;   // else the cycle starts again at its vendor prompt
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class LeaveTest : public PayAddTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, NothingIsWritten) {
  const LeaveCase& c = GetParam();
  WriteTwoVendors();
  const std::string vendorBytes = Bytes("VEND.DAT");
  Type(kToAddCycle);
  Type(c.keys);
  // The keys stop right after the way out is taken, so the live screen shows where it led.
  EXPECT_FALSE(Run());
  if (c.endsAtMenu) {
    EXPECT_TRUE(ShowsPayAddMenu(machine.screen)) << machine.screen.Text();
  } else {
    EXPECT_TRUE(ShowsVendorPrompt(machine.screen)) << machine.screen.Text();
  }
  EXPECT_EQ(Bytes("PAY.DAT"), "");
  EXPECT_EQ(Bytes("VEND.DAT"), vendorBytes);
}

// The word exit counts in upper, lower or mixed case and is ended with Enter, while the caret acts
// at once. N followed by N refuses the data and then the modify pass, which leads to the menu; N
// followed by Y opens the modify pass, where a caret still drops the bill and returns to the
// vendor prompt.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, LeaveTest,
    ::testing::Values(LeaveCase{"exit at the vendor prompt", "exit\r", true},
                      LeaveCase{"exit typed into the key field", "\reXiT\r", true},
                      LeaveCase{"exit in the key field of a found vendor", "V12\rYEXIT\r", true},
                      LeaveCase{"caret in the key field", "\r^", false},
                      LeaveCase{"caret in the key field of a found vendor", "V12\rY^", false},
                      LeaveCase{"caret in the key field of a modify pass",
                                "\r" + FormKeys("V0099") + "NY^", false},
                      LeaveCase{"modify declined", "\r" + FormKeys("V0099") + "NN", true},
                      LeaveCase{"modify declined after a modify pass",
                                "\r" + FormKeys("V0099") + "NY" + FormKeys("") + "NN", true}));

struct AnotherRecordCase {
  std::string answer;
  bool nextCycle;
  friend void PrintTo(const AnotherRecordCase& c, std::ostream* os) { *os << c.answer; }
};

class AnotherRecordTest : public PayAddTest,
                          public ::testing::WithParamInterface<AnotherRecordCase> {};

TEST_P(AnotherRecordTest, AnswerLeadsToTheNextCycleOrTheMenu) {
  const AnotherRecordCase& c = GetParam();
  Type(kToAddCycle);
  Type("\r" + FormKeys("V0099") + "YN");
  Type("x" + c.answer);  // other keys are ignored
  EXPECT_FALSE(Run());
  const std::optional<ScreenModel> question = WaitShowing("Add another record (y/n)->");
  ASSERT_TRUE(question);
  EXPECT_EQ(TextAt(*question, 24, 3, 26), "Add another record (y/n)->");
  if (c.nextCycle) {
    EXPECT_TRUE(ShowsVendorPrompt(machine.screen));
    // The bill just written is already counted when the next cycle draws its screen.
    EXPECT_EQ(TextAt(machine.screen, 1, 3, 18), "Adding Record#  2 ");
  } else {
    EXPECT_TRUE(ShowsPayAddMenu(machine.screen));
  }
  // The answer has no bearing on the bill, which is written before the question is asked.
  EXPECT_EQ(ReadBills().size(), 1u);
}

// AnotherRecordWanted compares the answer with "Y" alone, so these cases also need WaitYesNo to
// turn a small letter into a capital.
INSTANTIATE_TEST_SUITE_P(YesOrNo, AnotherRecordTest,
                         ::testing::Values(AnotherRecordCase{"Y", true},
                                           AnotherRecordCase{"y", true},
                                           AnotherRecordCase{"N", false},
                                           AnotherRecordCase{"n", false}));

// A bill accepted in its first pass is followed by a short pause before the next question;
// one accepted after a modify pass is not.
struct AcceptedPauseCase {
  const char* name;
  std::string formKeys;  // for a vendor taken from the vendor file
  std::size_t pauses;
  friend void PrintTo(const AcceptedPauseCase& c, std::ostream* os) { *os << c.name; }
};

class AcceptedPauseTest : public PayAddTest,
                          public ::testing::WithParamInterface<AcceptedPauseCase> {};

TEST_P(AcceptedPauseTest, PauseFollowsOnlyAFirstPass) {
  const AcceptedPauseCase& c = GetParam();
  // With a found vendor WriteBill draws nothing, so the form's last question can still be on the
  // screen when ShortPause runs.
  WriteTwoVendors();
  Type(kToAddCycle);
  Type("V12\rY" + c.formKeys);
  EXPECT_FALSE(Run());
  ASSERT_TRUE(Shows(machine.screen, "Add another record (y/n)->"));
  std::size_t pauses = 0;
  // Adds 1 for a pause with the form's question still showing and 0 for any other, so unrelated
  // pauses do not disturb the count.
  for (const ScreenModel& screen : Pauses()) pauses += Shows(screen, "Above Data OK");
  EXPECT_EQ(pauses, c.pauses);
  EXPECT_EQ(ReadBills().size(), 1u);
}

// Y straight after the first pass gives one pause. N, Y, a second pass and Y sets modifyPassMade,
// and the pause is skipped.
INSTANTIATE_TEST_SUITE_P(Passes, AcceptedPauseTest,
                         ::testing::Values(AcceptedPauseCase{"first pass", FormKeys("") + "Y", 1},
                                           AcceptedPauseCase{
                                               "modify pass",
                                               FormKeys("") + "NY" + FormKeys("") + "Y", 0}));

}  // namespace
}  // namespace duebook
