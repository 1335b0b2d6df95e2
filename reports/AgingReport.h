#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Money.h"
#include "platform/FileSystem.h"
#include "platform/pdf/ReportPdf.h"
#include "reports/ReportTable.h"

namespace duebook {

// How late a bill is on the day of the report, in days past its due date.
enum class AgingBucket : std::size_t {
  kNotYetDue,   // due that day or later
  kDays1To30,
  kDays31To60,
  kDays61To90,
  kOver90,
  kNoDueDate,   // a due date that cannot be read, or is no day of the calendar
};
inline constexpr std::size_t kAgingBuckets = 6;

// The column heading of a bucket: "Not due", "1-30", ... "No date".
std::string_view BucketHeading(AgingBucket bucket);

struct BillAge {
  AgingBucket bucket = AgingBucket::kNoDueDate;
  long daysPastDue = 0;  // below zero: days until due; 0 for no due date
};

// The age of a bill due on the stored date dueDateField on the day asOfDay (a day number).
BillAge AgeOf(std::string_view dueDateField, long asOfDay);

// Whether a bill of that pay code is still to pay: every code but "X" and "Z" (paid) and "D"
// (to be deleted).
bool StillToPay(std::string_view payCodeField);

// The amounts of a vendor or of the whole report by bucket, exact to the cent.
struct AgingTotals {
  std::array<Cents, kAgingBuckets> buckets{};
  Cents total = 0;

  void Add(AgingBucket bucket, Cents amount);
};

struct AgedBill {
  long record = 0;
  std::string invoice;
  std::string dueDate;
  BillAge age;
  Cents amount = 0;
};

struct VendorAging {
  std::string number;
  std::string name;  // as on the vendor's first bill in the file
  AgingTotals totals;
  std::vector<AgedBill> bills;  // kept only for the detail
};

struct AgingReport {
  long asOfDay = 0;
  std::vector<VendorAging> vendors;  // by vendor number
  AgingTotals total;
  std::vector<long> unreadAmounts;   // the bills whose amount due cannot be read
};

// The bills still to pay of PAY.DAT, by vendor, aged on asOfDay; with keepBills, each bill
// too. MissingDataFile when there is no PAY.DAT.
AgingReport ReadAging(FileSystem& files, long asOfDay, bool keepBills);

// The table: a line per vendor with its buckets and total; with detail, a line per bill under
// its vendor (invoice, due date, days past due, bucket, amount) and the totals by bucket.
ReportTable AgingTable(const AgingReport& report, bool detail);

// One bar per bucket.
BarChart AgingChart(const AgingReport& report);

}  // namespace duebook
