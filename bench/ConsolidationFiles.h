#pragma once

// The payables file of a consolidation over many bills, for the headless run and the release
// binary's alike.

#include <string>

#include "bench/BenchMachine.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "platform/FileSystem.h"

namespace duebook {

// A PAY.DAT of bills with every pay code in turn and an automatic payment in ten.
inline void WriteConsolidationPayables(FileSystem& files, long bills) {
  const char* const codes[] = {"P", "X", "Z", "D", "N", " ", "z", "p"};
  WriteManyRecords(files, filenames::kPayables, bills, [&codes](long n) {
    PayableRecord bill;
    bill.vendorNumber = "V0012";
    bill.vendorName = n % 10 == 0 ? "*RENT" : "ACME SUPPLY CO";
    bill.invoiceNumber = "INV-" + std::to_string(n);
    bill.paymentAmount = "100.00";
    bill.payCode = codes[n % 8];
    return bill;
  });
}

}  // namespace duebook
