/*
 * Sorts the bills still to pay into periods by due date and presents the sums as a table and as a
 * chart. EmptyDueReport lays out the periods in a fixed order, and PeriodOf depends on that order
 * to turn a day into an index. ReadDue adds each bill to its period, after which DueTable and
 * DueChart only read the report. Both take their running totals from RunningTotals, so the two
 * agree.
 */
#include "reports/DueReport.h"

#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "reports/AgingReport.h"
#include "reports/ReportFields.h"
#include "reports/ReportSource.h"

namespace duebook {
namespace {

constexpr long kDaysInWeek = 7;

// Gives one total per period, at the same index, each including the periods before it. Overdue
// bills and bills without a date count too, so the last total is the sum of everything.
std::vector<Cents> RunningTotals(const DueReport& report) {
  std::vector<Cents> totals;
  Cents running = 0;
  for (const DuePeriod& period : report.periods) {
    running = AddCents(running, period.amount);
    totals.push_back(running);
  }
  return totals;
}

// A short label for a bar: the week's first day as MM/DD.
std::string BarLabel(const DuePeriod& period, std::size_t index, std::size_t count) {
  // The first and the last two periods keep their names; the weeks in between have a first day,
  // which makes the dereference below valid. From "2025-12-29" the two substrings give "12/29".
  if (index == 0 || index + 2 >= count) return period.label;
  const std::string date = IsoDateText(*period.firstDay);
  return date.substr(5, 2) + "/" + date.substr(8, 2);
}

}  // namespace

DueReport EmptyDueReport(long fromDay, int weeks) {
  DueReport report;
  report.fromDay = fromDay;
  report.periods.push_back({"Overdue", std::nullopt, fromDay - 1});
  for (int week = 0; week < weeks; ++week) {
    const long first = fromDay + week * kDaysInWeek;
    // The last day is included, so it lies six days after the first.
    report.periods.push_back({"Week " + std::to_string(week + 1), first, first + kDaysInWeek - 1});
  }
  report.periods.push_back({"Later", fromDay + weeks * kDaysInWeek, std::nullopt});
  report.periods.push_back({"No date", std::nullopt, std::nullopt});
  return report;
}

std::size_t PeriodOf(const DueReport& report, std::optional<long> dueDay) {
  // All periods but "Overdue", "Later" and "No date" are weeks. The report must have been laid out
  // by EmptyDueReport, as fewer than three periods would wrap this unsigned subtraction.
  const std::size_t weeks = report.periods.size() - 3;
  if (!dueDay) return weeks + 2;
  // This has to come before the division, which rounds toward zero: the day before fromDay would
  // give -1 / 7 = 0 and land in the first week.
  if (*dueDay < report.fromDay) return 0;
  const long week = (*dueDay - report.fromDay) / kDaysInWeek;
  // Index 0 is "Overdue", hence the + 1. With two weeks, day 13 gives 13 / 7 = 1 and index 2,
  // "Week 2"; day 14 gives 2, which is no longer a week, and index 3, "Later".
  return static_cast<std::size_t>(week) < weeks ? static_cast<std::size_t>(week) + 1 : weeks + 1;
}

DueReport ReadDue(FileSystem& files, long fromDay, int weeks) {
  RequireDataFile(files, filenames::kPayables);
  PayablesFile file(files);
  RecordPassReader<PayableRecord> pass(file);
  DueReport report = EmptyDueReport(fromDay, weeks);
  for (long n = 1; n <= pass.Count(); ++n) {
    const PayableRecord bill = pass.Read(n);
    // Tested before the amount, so a bill that is not to be paid is never reported as unreadable.
    if (!StillToPay(bill.payCode)) continue;
    const std::optional<Cents> amount = ReadAmount(bill.paymentAmount);
    if (!amount) {
      // Such a bill is missing from the bill count as well as from the sums.
      report.unreadAmounts.push_back(n);
      continue;
    }
    DuePeriod& period = report.periods[PeriodOf(report, StoredDay(bill.dueDate))];
    ++period.bills;
    period.amount = AddCents(period.amount, *amount);
    // The selected sum is a part of the amount, not an addition to it.
    if (Unpadded(bill.payCode) == "P") period.selected = AddCents(period.selected, *amount);
  }
  return report;
}

ReportTable DueTable(const DueReport& report) {
  ReportTable table;
  table.title = "Cash needed by the bills to pay, by week of their due date, from " +
                IsoDateText(report.fromDay);
  table.notes = UnreadNote(report.unreadAmounts, "bill", "whose payment amount cannot be read",
                           "left out of the totals");
  table.columns = {{"Period"},          {"From"},           {"To"},
                   {"Bills", true},     {"Amount", true},   {"Selected", true},
                   {"Running total", true}};
  const std::vector<Cents> running = RunningTotals(report);
  auto dayText = [](std::optional<long> day) { return day ? IsoDateText(*day) : std::string(); };
  long bills = 0;
  Cents amount = 0;
  Cents selected = 0;
  for (std::size_t n = 0; n < report.periods.size(); ++n) {
    const DuePeriod& period = report.periods[n];
    table.rows.push_back({{TextCell(period.label), TextCell(dayText(period.firstDay)),
                           TextCell(dayText(period.lastDay)), TextCell(std::to_string(period.bills)),
                           AmountCell(period.amount), AmountCell(period.selected),
                           AmountCell(running[n])}});
    bills += period.bills;
    amount = AddCents(amount, period.amount);
    selected = AddCents(selected, period.selected);
  }
  // The running total stays blank here, because the last period's row already shows the full sum.
  table.rows.push_back({{TextCell("Total"), {}, {}, TextCell(std::to_string(bills)),
                         AmountCell(amount), AmountCell(selected), {}},
                        true});
  return table;
}

BarChart DueChart(const DueReport& report) {
  BarChart chart;
  chart.title = "Cash needed by week of the due date, from " + IsoDateText(report.fromDay);
  chart.barsMeaning = "Amount due in the period";
  chart.lineMeaning = "Running total";
  const std::vector<Cents> running = RunningTotals(report);
  for (std::size_t n = 0; n < report.periods.size(); ++n) {
    chart.bars.push_back({BarLabel(report.periods[n], n, report.periods.size()),
                          static_cast<double>(report.periods[n].amount) / 100});
    // Amounts are held in cents and the chart is drawn in whole units: 6000 becomes 60.0.
    chart.line.push_back(static_cast<double>(running[n]) / 100);
  }
  return chart;
}

}  // namespace duebook
