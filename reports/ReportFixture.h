#pragma once

// The data folder of a report test: bills and paid bills made from a few fields, written as
// the programs store them.

#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {

// A bill of vendor number with an amount due and payment amount, due on the stored date.
inline PayableRecord ReportBill(const std::string& number, const std::string& name,
                                const std::string& dueDate, const std::string& amount,
                                const std::string& payCode = "N") {
  PayableRecord bill = SampleBill(payCode, amount, name);
  bill.vendorNumber = number;
  bill.dueDate = dueDate;
  bill.invoiceNumber = "INV-" + number + "-" + dueDate;
  return bill;
}

// A check to vendor number, paid on datePaid.
inline HistoryRecord PaidBill(const std::string& number, const std::string& name,
                              const std::string& datePaid, const std::string& amount,
                              const std::string& checkNumber) {
  HistoryRecord paid = SampleHistory(checkNumber, amount, name);
  paid.vendorNumber = number;
  paid.datePaid = datePaid;
  return paid;
}

struct ReportFolder {
  TempDir directory;
  PosixFileSystem files{directory.Path()};
};

}  // namespace duebook
