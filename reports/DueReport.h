#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/Money.h"
#include "platform/FileSystem.h"
#include "platform/pdf/ReportPdf.h"
#include "reports/ReportTable.h"

namespace duebook {

inline constexpr int kDefaultDueWeeks = 8;
inline constexpr int kMostDueWeeks = 104;

// The bills due in one period: before the first week, a week of seven days, after the last
// week, or with no due date that can be read.
struct DuePeriod {
  std::string label;  // "Overdue", "Week 1", ..., "Later", "No date"
  std::optional<long> firstDay;  // the days of a week; for "Overdue" only the last, for
  std::optional<long> lastDay;   // "Later" only the first, for "No date" none
  long bills = 0;
  Cents amount = 0;    // the payment amounts
  Cents selected = 0;  // of those, the bills coded "P" for the next check run
};

struct DueReport {
  long fromDay = 0;
  std::vector<DuePeriod> periods;  // "Overdue", the weeks, "Later", "No date"
  std::vector<long> unreadAmounts;
};

// The periods of a report of weeks weeks from fromDay, still empty.
DueReport EmptyDueReport(long fromDay, int weeks);

// The period that a bill due on dueDay (none: no due date) belongs to: its index in periods.
std::size_t PeriodOf(const DueReport& report, std::optional<long> dueDay);

// The bills still to pay of PAY.DAT (StillToPay) by the week of their due date. MissingDataFile
// when there is no PAY.DAT.
DueReport ReadDue(FileSystem& files, long fromDay, int weeks);

// A line per period, with its running total.
ReportTable DueTable(const DueReport& report);

// One bar per period, the running total as the line.
BarChart DueChart(const DueReport& report);

}  // namespace duebook
