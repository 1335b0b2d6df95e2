#pragma once

#include <string>
#include <vector>

#include "datafiles/Money.h"
#include "platform/FileSystem.h"
#include "reports/ReportTable.h"

namespace duebook {

// The federal 1099-NEC reporting threshold for payments made in year: 600.00 up to 2025,
// 2,000.00 from 2026.
Cents ReportingThreshold(int year);

struct VendorPaid {
  std::string number;
  // As on the vendor's last check of the year: the latest date paid, the later record of a day.
  std::string name, address1, address2, city, state, zip;
  long lastDay = 0;
  long checks = 0;  // distinct check numbers; a record with none counts as a check of its own
  Cents total = 0;
  bool atThreshold = false;
};

struct PaidReport {
  int year = 0;
  Cents threshold = 0;
  std::vector<VendorPaid> vendors;  // by vendor number
  Cents total = 0;
  std::vector<long> unreadDates;    // history records whose date paid cannot be read
  std::vector<long> unreadAmounts;  // and those whose payment amount cannot be read
  std::vector<long> voided;         // and those paid by a check the ledger holds as voided
};

// Each vendor's payments in CHECKHST.DAT whose date paid falls in year, marked at or over the
// threshold; the bills of checks voided in the ledger are left out. MissingDataFile when there is no CHECKHST.DAT.
PaidReport ReadPaid(FileSystem& files, int year, Cents threshold);

// A line per vendor: number, name, city and state (the whole address in the CSV), checks,
// total and the mark.
ReportTable PaidTable(const PaidReport& report);

}  // namespace duebook
