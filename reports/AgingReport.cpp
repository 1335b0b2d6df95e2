/*
 * Sorts the bills still to pay into age buckets per vendor and lays out the sums as a table or a
 * chart. ReadAging makes one pass over the payables file and adds each accepted bill to its vendor
 * and to the report total; AgingTable and AgingChart work from that result alone and read no file.
 * A bucket's enum value is its index into the sums and the headings, so these must keep the same
 * order. A detailed table needs a report read with keepBills, or its vendors have no bill lines.
 */
#include "reports/AgingReport.h"

#include <algorithm>
#include <unordered_map>

#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "reports/ReportFields.h"
#include "reports/ReportSource.h"

namespace duebook {
namespace {

constexpr std::string_view kBucketHeadings[kAgingBuckets] = {
    "Not due", "1-30", "31-60", "61-90", "Over 90", "No date"};

constexpr AgingBucket kAllBuckets[kAgingBuckets] = {
    AgingBucket::kNotYetDue, AgingBucket::kDays1To30, AgingBucket::kDays31To60,
    AgingBucket::kDays61To90, AgingBucket::kOver90,   AgingBucket::kNoDueDate};

std::string VendorLabel(const VendorAging& vendor) {
  return vendor.number + " " + vendor.name;
}

}  // namespace

std::string_view BucketHeading(AgingBucket bucket) {
  return kBucketHeadings[static_cast<std::size_t>(bucket)];
}

BillAge AgeOf(std::string_view dueDateField, long asOfDay) {
  const std::optional<long> due = StoredDay(dueDateField);
  // The default BillAge stands for no usable date: kNoDueDate and 0 days.
  if (!due) return {};
  const long days = asOfDay - *due;
  // Each upper bound belongs to its bucket: on day 100, a bill due on day 70 is 30 days late and
  // falls in 1-30, one due on day 69 in 31-60.
  const AgingBucket bucket = days <= 0    ? AgingBucket::kNotYetDue
                             : days <= 30 ? AgingBucket::kDays1To30
                             : days <= 60 ? AgingBucket::kDays31To60
                             : days <= 90 ? AgingBucket::kDays61To90
                                          : AgingBucket::kOver90;
  return {bucket, days};
}

bool StillToPay(std::string_view payCodeField) {
  const std::string code = Unpadded(payCodeField);
  // Works by exclusion, so a blank or unknown code keeps the bill in the report.
  return code != "X" && code != "Z" && code != "D";
}

// Adding to the bucket and the total together keeps total equal to the sum of the buckets.
void AgingTotals::Add(AgingBucket bucket, Cents amount) {
  Cents& sum = buckets[static_cast<std::size_t>(bucket)];
  sum = AddCents(sum, amount);
  total = AddCents(total, amount);
}

AgingReport ReadAging(FileSystem& files, long asOfDay, bool keepBills) {
  // Runs before the file is opened, so that a folder without PAY.DAT gives an error and is left
  // without one.
  RequireDataFile(files, filenames::kPayables);
  PayablesFile file(files);
  RecordPassReader<PayableRecord> pass(file);
  AgingReport report;
  report.asOfDay = asOfDay;
  // Maps a vendor number to its index in report.vendors. An index stays valid when push_back moves
  // the elements, where a pointer would not; the sort at the end makes the indices stale.
  std::unordered_map<std::string, std::size_t> vendorAt;
  for (long n = 1; n <= pass.Count(); ++n) {
    const PayableRecord bill = pass.Read(n);
    // The pay code is tested before the amount, so a paid or deleted bill with an unreadable
    // amount is not listed as unread.
    if (!StillToPay(bill.payCode)) continue;
    const std::optional<Cents> amount = ReadAmount(bill.amountDue);
    if (!amount) {
      // This comes before the vendor is looked up, so a vendor with only unreadable amounts gets
      // no line.
      report.unreadAmounts.push_back(n);
      continue;
    }
    const std::string number = Unpadded(bill.vendorNumber);
    // The size before the push is the index a new vendor will get. If V0002 comes first it gets 0,
    // then V0001 gets 1, and a later V0002 finds 0 again.
    const auto [found, added] = vendorAt.try_emplace(number, report.vendors.size());
    if (added) report.vendors.push_back({number, Unpadded(bill.vendorName), {}, {}});
    VendorAging& vendor = report.vendors[found->second];
    const BillAge age = AgeOf(bill.dueDate, asOfDay);
    vendor.totals.Add(age.bucket, *amount);
    report.total.Add(age.bucket, *amount);
    if (keepBills) {
      vendor.bills.push_back({n, Unpadded(bill.invoiceNumber), Unpadded(bill.dueDate), age, *amount});
    }
  }
  // Numbers compare as text, so "10" sorts before "9". Only whole vendors move; the bills within
  // each stay in file order.
  std::sort(report.vendors.begin(), report.vendors.end(),
            [](const VendorAging& a, const VendorAging& b) { return a.number < b.number; });
  return report;
}

ReportTable AgingTable(const AgingReport& report, bool detail) {
  ReportTable table;
  table.title = "Aging of the bills to pay as of " + IsoDateText(report.asOfDay);
  table.notes = UnreadNote(report.unreadAmounts, "bill", "whose amount due cannot be read",
                           "left out of the totals");
  if (detail) {
    // Each row below fills all eight cells, including those of columns that only the text or only
    // the CSV shows, because cells match columns by position.
    table.columns = {{"Vendor / invoice", false, ShownIn::kTextOnly, true},
                     {"Vendor", false, ShownIn::kCsvOnly},
                     {"Name", false, ShownIn::kCsvOnly},
                     {"Invoice", false, ShownIn::kCsvOnly},
                     {"Due date"},
                     {"Days", true},
                     {"Age"},
                     {"Amount due", true}};
    for (const VendorAging& vendor : report.vendors) {
      table.rows.push_back({{TextCell(VendorLabel(vendor)), TextCell(vendor.number),
                             TextCell(vendor.name), {}, {}, {}, {}, {}},
                            false,
                            ShownIn::kTextOnly});
      for (const AgedBill& bill : vendor.bills) {
        // An undated bill has daysPastDue 0, which would read as due on the report day, so its
        // cell is left blank.
        const bool dated = bill.age.bucket != AgingBucket::kNoDueDate;
        table.rows.push_back(
            {{TextCell("  " + bill.invoice), TextCell(vendor.number), TextCell(vendor.name),
              TextCell(bill.invoice), TextCell(bill.dueDate),
              TextCell(dated ? std::to_string(bill.age.daysPastDue) : ""),
              TextCell(std::string(BucketHeading(bill.age.bucket))), AmountCell(bill.amount)}});
      }
      table.rows.push_back({{TextCell("  Total " + vendor.number), TextCell(vendor.number),
                             TextCell(vendor.name), TextCell("Total"), {}, {}, {},
                             AmountCell(vendor.totals.total)},
                            false,
                            ShownIn::kTextOnly});
    }
    // Only the first bucket line carries the flag that draws a rule above it, which sets the block
    // of totals apart from the vendors.
    bool first = true;
    for (AgingBucket bucket : kAllBuckets) {
      table.rows.push_back({{TextCell("All vendors"), {}, {}, TextCell("Total"), {}, {},
                             TextCell(std::string(BucketHeading(bucket))),
                             AmountCell(report.total.buckets[static_cast<std::size_t>(bucket)])},
                            first,
                            ShownIn::kTextOnly});
      first = false;
    }
    table.rows.push_back({{TextCell("All vendors"), {}, {}, TextCell("Total"), {}, {},
                           TextCell("Total"), AmountCell(report.total.total)},
                          false,
                          ShownIn::kTextOnly});
    // The CSV of the detail is one line per bill: the headings and totals are the text's.
    return table;
  }
  table.columns = {{"Vendor", false, ShownIn::kTextOnly, true},
                   {"Vendor", false, ShownIn::kCsvOnly},
                   {"Name", false, ShownIn::kCsvOnly}};
  for (AgingBucket bucket : kAllBuckets) table.columns.push_back({std::string(BucketHeading(bucket)), true});
  table.columns.push_back({"Total", true});
  // Builds the cells in column order: three for the vendor, six buckets and the total, ten in all.
  auto row = [](std::string label, std::string number, std::string name,
                const AgingTotals& totals, bool total) {
    ReportRow line{{TextCell(std::move(label)), TextCell(std::move(number)),
                    TextCell(std::move(name))},
                   total};
    for (Cents amount : totals.buckets) line.cells.push_back(AmountCell(amount));
    line.cells.push_back(AmountCell(totals.total));
    return line;
  };
  for (const VendorAging& vendor : report.vendors) {
    table.rows.push_back(row(VendorLabel(vendor), vendor.number, vendor.name, vendor.totals, false));
  }
  // The text shows the first "Total" as the label; the CSV leaves the vendor number empty and has
  // "Total" in the name column.
  table.rows.push_back(row("Total", "", "Total", report.total, true));
  return table;
}

BarChart AgingChart(const AgingReport& report) {
  BarChart chart;
  chart.title = "Bills to pay by days past due, as of " + IsoDateText(report.asOfDay);
  chart.barsMeaning = "Amount due";
  for (AgingBucket bucket : kAllBuckets) {
    // The sums stay whole cents up to here; only the bar's height becomes a double, 123456 cents
    // giving 1234.56.
    chart.bars.push_back({std::string(BucketHeading(bucket)),
                          static_cast<double>(report.total.buckets[static_cast<std::size_t>(bucket)]) / 100});
  }
  return chart;
}

}  // namespace duebook
