/*
 * Checks the due-date order by reading the record numbers back from the finished report on the
 * screen, not from the sort itself. What is compared is therefore the order after the report has
 * passed over bills by their codes. A second test looks at the sort's own screen when there are no
 * bills.
 */
#include <optional>
#include <string>
#include <vector>

#include "paylist/PayListTestSupport.h"

namespace duebook {
namespace {

const std::string kListByDueDate = std::string(kListPrintMenu) + "4L";

// The record numbers in the NO column of the listed rows from row 7 on.
std::vector<std::string> ListedNumbers(const ScreenModel& screen) {
  std::vector<std::string> numbers;
  for (int row = 7; row <= 22; ++row) {
    const std::string number = Trimmed(TextAt(screen, row, 2, 5));
    if (number.empty() || number[0] == '*') break;
    // The number is listed with a leading blank, so " 2" gives "2".
    numbers.push_back(number.substr(1));
  }
  return numbers;
}

TEST(PayListSortTest, ByDueDateThenPayeeThenRecordNumber) {
  struct Case {
    const char* name;
    std::vector<PayableRecord> bills;
    std::vector<std::string> order;
  };
  // The keys start with year, month and day: "12/01/89" gives 891201 and comes before "03/15/90"
  // with 900315. In the third case the order is 3, 1, 2, but record 1 is coded "D" and the report
  // leaves it out.
  const Case cases[] = {
      {"year, month and day before the payee",
       {DueBill("Water", "03/15/90"), DueBill("Gas", "12/01/89"), DueBill("Electric", "03/15/90")},
       {"2", "3", "1"}},
      {"equal keys keep the record order",
       {DueBill("Gas", "03/15/90"), DueBill("Gas", "01/02/90"), DueBill("Gas", "03/15/90")},
       {"2", "1", "3"}},
      {"codes are kept apart only by the report",
       {DueBill("B", "01/01/90", "D"), DueBill("A", "02/01/90"), DueBill("A", "01/01/90", "P")},
       {"3", "2"}},
      {"upper case before lower case, and 00 before 99",
       {DueBill("gas", "01/01/99"), DueBill("Gas", "01/01/99"), DueBill("Zinc", "01/01/00")},
       {"3", "2", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramSession session("paylist", RunPayList);
    session.WriteConfig();
    session.WriteBills(c.bills);
    // The blank is the key awaited at the end of the report.
    session.Type(kListByDueDate + " " + kLeaveProgram);
    ASSERT_TRUE(session.Run());
    const std::optional<ScreenModel> end = session.WaitShowing("***** END OF REPORT DATA *****");
    ASSERT_TRUE(end.has_value());
    EXPECT_TRUE(
        ShowsCentred(*end, 3, "SUMMARY OF ALL PAYABLES * AS OF 03-15-1990 * DUE DATE SEQUENCE"));
    EXPECT_EQ(ListedNumbers(*end), c.order);
  }
}

TEST_F(PayListTest, TheSortShowsItsStepsEvenOnAnEmptyFile) {
  Type(kListByDueDate + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  // The pause after the sort is the moment when its title and "Done..." are both still on the
  // screen; the report's head follows.
  const std::optional<ScreenModel> done = ScreenAtEvent("pause 1000");
  ASSERT_TRUE(done.has_value());
  EXPECT_TRUE(ShowsCentred(*done, 3, "SORT DATAFILE BY DUE DATE"));
  EXPECT_TRUE(ShowsCentred(*done, 24, "Done..."));
  const std::optional<ScreenModel> end = ReportEnd();
  ASSERT_TRUE(end.has_value());
  EXPECT_TRUE(ListedNumbers(*end).empty());
}

}  // namespace
}  // namespace duebook
