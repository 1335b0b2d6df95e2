#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "histfile/HistFileTestSupport.h"
#include "toolkit/PayablesForm.h"
#include "toolkit/testing/CrashedSessions.h"

namespace duebook {
namespace {

// Paid bills with reserved bytes that are not zero, so that a rewrite that loses them shows.
std::vector<HistoryRecord> PaidBills(int count) {
  std::vector<HistoryRecord> bills;
  for (int i = 1; i <= count; ++i) bills.push_back(HistoryRecord(NumberedBill(i, "Z")));
  return bills;
}

std::string Packed(const std::vector<HistoryRecord>& records) {
  std::string bytes;
  for (const HistoryRecord& record : records) bytes += record.Pack();
  return bytes;
}

// The edit item, the edit menu's first item and the record number typed.
std::string EditKeys(const std::string& typed) {
  return std::string(kEditItem) + "1" + typed + "\r";
}
// Out of the edit menu and the program.
const std::string kLeaveEdit = std::string("2") + kLeaveProgram;

// One modify pass over the 19 fields: Enter keeps a field, a text typed replaces it.
std::string ModifyPass(const std::map<std::size_t, std::string>& typed = {}) {
  std::string keys;
  for (std::size_t row = 0; row < kPayablesFormRows; ++row) {
    auto found = typed.find(row);
    keys += (found == typed.end() ? "" : found->second) + "\r";
  }
  return keys;
}

TEST(EditHistoryRefusalTest, ANumberNoRecordCanMatchIsRefusedAndNothingRead) {
  struct Case {
    const char* name;
    int records;
    std::string typed;
    std::string message;
  };
  const Case cases[] = {
      {"zero", 3, "0", "Lowest File Available = 1.."},
      {"a letter", 3, "X", "Lowest File Available = 1.."},
      {"below one", 3, "-1", "Lowest File Available = 1.."},
      {"past the last record", 3, "4", "Only  3  entries in file..."},
      {"far past it", 3, "99999999999999999999", "Only  3  entries in file..."},
      {"an empty file", 0, "1", "History file empty....."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramSession session("histfile", RunHistFile);
    session.WriteConfig("NO ", "YES");
    session.Write(PaidBills(c.records));
    const std::string before = session.Bytes(filenames::kHistory);
    session.Type(EditKeys(c.typed) + kLeaveEdit);
    ASSERT_TRUE(session.Run());
    const std::vector<std::string> events = session.EventsFromWhenShown(24, 3, c.message);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].substr(0, 4), "tone");
    EXPECT_FALSE(session.WaitShowing("Modify This Record? (y/n)->").has_value());
    EXPECT_EQ(session.Bytes(filenames::kHistory), before);
  }
}

TEST_F(HistFileTest, AnEmptyRecordNumberIsAskedAgain) {
  WriteHistory(PaidBills(3));
  Type(EditKeys("\r2") + "N" + kLeaveEdit);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> shown = WaitShowing("Modify This Record? (y/n)->");
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(TextAt(*shown, 4, 28, 5), "V0002");
}

struct EditCase {
  std::string name;
  std::string keys;  // from the question after the display pass
  // The second record as it must be on disk afterwards; none when nothing is written.
  void (*change)(HistoryRecord&);
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class EditOutcomeTest : public HistFileTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditOutcomeTest, WritesTheRecordOnceAndOnlyAfterAModifyPass) {
  const EditCase& c = GetParam();
  WriteHistory(PaidBills(3));
  const std::string before = HistoryBytes();
  Type(EditKeys("2") + c.keys + kLeaveEdit);
  ASSERT_TRUE(Run());

  const std::vector<std::string> afterMessage =
      EventsFromWhenShown(24, 3, "Record Updated Successfully ");
  if (c.change == nullptr) {
    EXPECT_EQ(HistoryBytes(), before);
    EXPECT_TRUE(afterMessage.empty());
    return;
  }
  std::vector<HistoryRecord> expected = PaidBills(3);
  c.change(expected[1]);
  // The other records, the fields kept with Enter and the reserved bytes stay as they were.
  EXPECT_EQ(HistoryBytes(), Packed(expected));
  ASSERT_FALSE(afterMessage.empty());
  EXPECT_EQ(afterMessage.front(), "pause 1000");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EditOutcomeTest,
    ::testing::Values(
        EditCase{"NAfterTheDisplay", "N", nullptr},
        EditCase{"EveryFieldKept", "Y" + ModifyPass() + "Y", [](HistoryRecord&) {}},
        EditCase{"AnEmptiedAccountTakesTheInvoiceNumber",
                 "Y" + ModifyPass({{kAccountNumberRow, " "}}) + "Y",
                 [](HistoryRecord& r) { r.accountNumber = r.invoiceNumber; }},
        EditCase{"ASeventhCheckNumberCharacterIsCut",
                 "Y" + ModifyPass({{kCheckNumberRow, "1234567"}, {kDatePaidRow, "04/01/90"}}) + "Y",
                 [](HistoryRecord& r) {
                   r.checkNumber = "123456";
                   r.datePaid = "04/01/90";
                 }},
        EditCase{"BackUpFromZipToState",
                 "Y" + ModifyPass({{kStateRow, ""}, {kZipRow, "^WI\r53703"}}) + "Y",
                 [](HistoryRecord& r) {
                   r.state = "WI";
                   r.zip = "53703";
                 }},
        EditCase{"DataNotOkThenModifyDeclinedStillWrites",
                 "Y" + ModifyPass({{kCityRow, "Madison"}}) + "NN",
                 [](HistoryRecord& r) { r.city = "Madison"; }},
        EditCase{"AnAmountThatIsNotANumberIsAskedAgain",
                 "Y" + ModifyPass({{kPaymentAmountRow, "1O.00\r10.00"}}) + "Y",
                 [](HistoryRecord& r) { r.paymentAmount = "10.00"; }},
        EditCase{"TheKeyFieldBacksOutWithoutWriting", "Y^", nullptr}),
    [](const ::testing::TestParamInfo<EditCase>& param) { return param.param.name; });

TEST_F(HistFileTest, TheRecordIsShownFirstWithTheHistoryTexts) {
  WriteConfig("YES", "NO ");
  WriteHistory(PaidBills(2));
  Type(EditKeys("2") + "Y" + ModifyPass({{kDueDateRow, "123456789\r"}}) + "Y" + kLeaveEdit);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> shown = WaitShowing("Modify This Record? (y/n)->");
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(TextAt(*shown, 4, 3, 13), "Vendor Number");
  EXPECT_EQ(TextAt(*shown, 17, 28, 5), " 1002");
  EXPECT_EQ(ColoursAt(*shown, 10, 3), (std::pair<int, int>{15, 6}));
  const std::optional<ScreenModel> tooLong = PauseShowing("ENTRY TOO LONG!");
  ASSERT_TRUE(tooLong.has_value());
  EXPECT_TRUE(ShowsCentred(*tooLong, 24, "ENTRY TOO LONG!"));
  // The too-long date is refused and the field keeps its value.
  EXPECT_EQ(ReadHistory()[1].dueDate, FitField(PaidBills(2)[1].dueDate, 8));
}

// A power loss anywhere leaves the paid bill as it was or as corrected, and as corrected once
// the screen has said so.
TEST(EditHistoryCrashTest, AnEditedRecordIsWholeOldOrNewAndNewOnceReportedUpdated) {
  const SessionMaker make = [] {
    auto session = std::make_unique<ProgramSession>("histfile", RunHistFile);
    session->WriteConfig();
    session->Write(PaidBills(3));
    session->Type(EditKeys("2") + "Y" + ModifyPass({{kCityRow, "Madison"}}) + "Y" + kLeaveEdit);
    return session;
  };
  ExpectEveryCrashLeavesNoneOrAllOfEachChange(
      make, {ChangeOf<HistoryRecord>("Record Updated Successfully")});
}

}  // namespace
}  // namespace duebook
