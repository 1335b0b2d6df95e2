/*
 * Adds up what each vendor was paid by check in one year and marks the vendors that reach a
 * threshold. ReadPaid collects the voided checks from the ledger, then goes once through the paid
 * history, building vendors as they first appear. Check counts, marks and the order by vendor
 * number are settled only after that pass, in that sequence. PaidTable formats the finished
 * report. The caller supplies the threshold, for which ReportingThreshold gives the amount by
 * year.
 */
#include "reports/PaidReport.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "datafiles/CheckLedger.h"
#include "datafiles/Records.h"
#include "datafiles/StoredDate.h"
#include "datafiles/TextFields.h"
#include "reports/ReportFields.h"
#include "reports/ReportSource.h"

namespace duebook {
namespace {

// The threshold in force from a year on, the latest first.
struct ThresholdFrom {
  int year;
  Cents threshold;
};
// The search takes the first row whose year is reached, so the years must fall from row to row.
// Amounts are in cents: 2'000'00 is 2,000.00.
constexpr ThresholdFrom kThresholds[] = {{2026, 2'000'00}, {0, 600'00}};

// The day is a count from 1970-01-01, the epoch of sys_days.
int YearOf(long day) {
  return static_cast<int>(
      std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}}.year());
}

}  // namespace

Cents ReportingThreshold(int year) {
  for (const ThresholdFrom& from : kThresholds) {
    if (year >= from.year) return from.threshold;
  }
  // Reached only by a year below 0, as the last row starts at 0.
  return kThresholds[std::size(kThresholds) - 1].threshold;
}

PaidReport ReadPaid(FileSystem& files, int year, Cents threshold) {
  RequireDataFile(files, filenames::kHistory);
  HistoryFile file(files);
  RecordPassReader<HistoryRecord> pass(file);
  PaidReport report;
  report.year = year;
  report.threshold = threshold;
  // Holds positions in report.vendors, not pointers, because the vector may move its elements as
  // it grows.
  std::unordered_map<std::string, std::size_t> vendorAt;
  // Each vendor's check numbers, counted once each after the pass.
  std::vector<std::pair<std::size_t, std::string>> checkNumbers;
  std::vector<CheckLogRecord> voided;
  for (const CheckLogRecord& entry : ReadLedger(files)) {
    if (IsEvent(entry, kVoidedEvent)) voided.push_back(entry);
  }
  for (long n = 1; n <= pass.Count(); ++n) {
    const HistoryRecord paid = pass.Read(n);
    const std::optional<long> day = StoredDay(paid.datePaid);
    if (!day) {
      // Without a date the year is unknown, so these records are reported whichever year is asked
      // for. The other two lists hold records of that year only.
      report.unreadDates.push_back(n);
      continue;
    }
    if (YearOf(*day) != year) continue;
    // Tested before the amount, so a voided bill is reported once, as void, even if its amount
    // cannot be read.
    if (std::any_of(voided.begin(), voided.end(),
                    [&paid](const CheckLogRecord& entry) { return PaidByCheck(paid, entry); })) {
      report.voided.push_back(n);
      continue;
    }
    const std::optional<Cents> amount = ReadAmount(paid.paymentAmount);
    if (!amount) {
      report.unreadAmounts.push_back(n);
      continue;
    }
    // A new vendor is entered with the index that the next line then fills; a known one keeps its
    // old index.
    const auto [found, added] = vendorAt.try_emplace(Unpadded(paid.vendorNumber), report.vendors.size());
    if (added) report.vendors.emplace_back().number = found->first;
    VendorPaid& vendor = report.vendors[found->second];
    // On equal days the record further on in the file wins, hence >=. A new vendor takes its
    // details whatever the day, since lastDay has no real value yet.
    if (added || *day >= vendor.lastDay) {
      vendor.name = Unpadded(paid.vendorName);
      vendor.address1 = Unpadded(paid.address1);
      vendor.address2 = Unpadded(paid.address2);
      vendor.city = Unpadded(paid.city);
      vendor.state = Unpadded(paid.state);
      vendor.zip = Unpadded(paid.zip);
      vendor.lastDay = *day;
    }
    std::string check = Unpadded(paid.checkNumber);
    if (check.empty()) {
      ++vendor.checks;
    } else {
      checkNumbers.emplace_back(found->second, std::move(check));
    }
    vendor.total = AddCents(vendor.total, *amount);
    report.total = AddCents(report.total, *amount);
  }
  // Sorting by vendor and then number puts repeats side by side, so two bills on check 1002 of one
  // vendor count as one check. The pairs hold positions in report.vendors, so this must finish
  // before the vendors are sorted below.
  std::sort(checkNumbers.begin(), checkNumbers.end());
  for (std::size_t n = 0; n < checkNumbers.size(); ++n) {
    if (n == 0 || checkNumbers[n] != checkNumbers[n - 1]) ++report.vendors[checkNumbers[n].first].checks;
  }
  for (VendorPaid& vendor : report.vendors) vendor.atThreshold = vendor.total >= threshold;
  std::sort(report.vendors.begin(), report.vendors.end(),
            [](const VendorPaid& a, const VendorPaid& b) { return a.number < b.number; });
  return report;
}

ReportTable PaidTable(const PaidReport& report) {
  ReportTable table;
  table.title = "Paid by check in " + std::to_string(report.year) + ", by vendor (* at or over " +
                GroupedAmountText(report.threshold) + ", the 1099 threshold)";
  // The lists are passed by pointer, which spares copying them. Their order here is the order of
  // the notes.
  for (const auto& [records, what] :
       {std::pair{&report.unreadDates, "whose date paid cannot be read"},
        std::pair{&report.unreadAmounts, "whose payment amount cannot be read"},
        std::pair{&report.voided, "whose check is void"}}) {
    const std::vector<std::string> note = UnreadNote(*records, "paid bill", what, "in no total");
    table.notes.insert(table.notes.end(), note.begin(), note.end());
  }
  table.columns = {{"Vendor"},
                   {"Name", false, ShownIn::kEverywhere, true},
                   {"Address 1", false, ShownIn::kCsvOnly},
                   {"Address 2", false, ShownIn::kCsvOnly},
                   {"City", false, ShownIn::kEverywhere, true},
                   {"State"},
                   {"ZIP", false, ShownIn::kCsvOnly},
                   {"Checks", true},
                   {"Total paid", true},
                   {"1099"}};
  long checks = 0;
  for (const VendorPaid& vendor : report.vendors) {
    table.rows.push_back({{TextCell(vendor.number), TextCell(vendor.name),
                           TextCell(vendor.address1), TextCell(vendor.address2),
                           TextCell(vendor.city), TextCell(vendor.state), TextCell(vendor.zip),
                           TextCell(std::to_string(vendor.checks)), AmountCell(vendor.total),
                           TextCell(vendor.atThreshold ? "*" : "")}});
    // Adds the vendors' counts, so a number used for two vendors counts twice.
    checks += vendor.checks;
  }
  table.rows.push_back({{TextCell("Total"), {}, {}, {}, {}, {}, {},
                         TextCell(std::to_string(checks)), AmountCell(report.total), {}},
                        true});
  return table;
}

}  // namespace duebook
