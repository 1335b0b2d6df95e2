/*
 * Tests the due report at the edges of its periods and then as a whole. The first test asks
 * PeriodOf alone, on a report without bills. The second writes bills to a folder, reads them back
 * and compares both the printed table and the chart made from the same report.
 */
#include "reports/DueReport.h"

#include <gtest/gtest.h>

#include "datafiles/StoredDate.h"

#include "reports/ReportFields.h"
#include "reports/ReportFixture.h"

namespace duebook {
namespace {

// The cases take both the first and the last day of each week, where a slip of one day would show.
TEST(PeriodOfTest, AWeekIsSevenDaysFromTheFirstDayWithOverdueBeforeAndLaterAfter) {
  const long from = TypedDay("2025-12-29").value();
  const DueReport report = EmptyDueReport(from, 2);
  const struct {
    std::optional<long> due;
    const char* period;
  } cases[] = {
      {from - 1, "Overdue"}, {from, "Week 1"},      {from + 6, "Week 1"}, {from + 7, "Week 2"},
      {from + 13, "Week 2"}, {from + 14, "Later"}, {std::nullopt, "No date"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(report.periods[PeriodOf(report, c.due)].label, c.period)
        << (c.due ? IsoDateText(*c.due) : "none");
  }
  // Index 2 is the second week, since "Overdue" comes first.
  EXPECT_EQ(report.periods[2].firstDay, from + 7);
  EXPECT_EQ(report.periods[2].lastDay, from + 13);
}

TEST(DueReportTest, EachWeekHasItsSumItsSelectedPartAndTheRunningTotal) {
  // The first bill is due one day before the start; 12/29 and 01/04 are the first and last day of
  // week 1, so 20.00 + 30.00 = 50.00. 01/05 opens week 2 and 01/12 is the first day after it.
  ReportFolder folder;
  // The weeks cross the end of the year.
  WriteRecords<PayableRecord>(folder.directory,
                              {
                                  ReportBill("V0001", "ACME", "12/28/25", "10.00"),
                                  ReportBill("V0001", "ACME", "12/29/25", "20.00", "P"),
                                  ReportBill("V0002", "BETA", "01/04/26", "30.00"),
                                  ReportBill("V0002", "BETA", "01/05/26", "40.00", "P"),
                                  ReportBill("V0002", "BETA", "01/12/26", "50.00"),
                                  ReportBill("V0002", "BETA", "", "60.00"),
                                  ReportBill("V0002", "BETA", "12/30/25", "70.00", "X"),
                                  ReportBill("V0002", "BETA", "12/30/25", "ABC"),
                              });
  const DueReport report = ReadDue(folder.files, TypedDay("2025-12-29").value(), 2);
  const std::vector<std::string> expected = {
      "Cash needed by the bills to pay, by week of their due date, from 2025-12-29",
      "1 bill whose payment amount cannot be read, left out of the totals: record 8",
      "",
      "Period  From       To         Bills Amount Selected Running total",
      "-----------------------------------------------------------------",
      "Overdue            2025-12-28     1  10.00     0.00         10.00",
      "Week 1  2025-12-29 2026-01-04     2  50.00    20.00         60.00",
      "Week 2  2026-01-05 2026-01-11     1  40.00    40.00        100.00",
      "Later   2026-01-12                1  50.00     0.00        150.00",
      "No date                           1  60.00     0.00        210.00",
      "-----------------------------------------------------------------",
      "Total                             6 210.00    60.00",
  };
  // Six of the eight bills are counted. The one coded X drops out without a note, while the one
  // with amount ABC is named as record 8.
  EXPECT_EQ(TextLines(DueTable(report)), expected);

  const BarChart chart = DueChart(report);
  // Two weeks and the three other periods make five bars.
  ASSERT_EQ(chart.bars.size(), 5u);
  EXPECT_EQ(chart.bars[1].label, "12/29");
  EXPECT_EQ(chart.bars[4].label, "No date");
  // The line follows the table's last column, with the undated 60.00 carrying it from 150 to 210.
  EXPECT_EQ(chart.line, (std::vector<double>{10, 60, 100, 150, 210}));
}

}  // namespace
}  // namespace duebook
