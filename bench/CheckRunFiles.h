#pragma once

// The data folder of a NORMAL check run over many bills, as a user's folder holds it: the
// payer in CONFIG.DAT, the vendors in VEND.DAT and the bills coded "P" in PAY.DAT, each paying
// one of the vendors; the run makes the ledger, its journal and the spool file itself. And the
// anchor of such a run: the spool file's bytes written once to a fresh file and synced.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/BenchMachine.h"
#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/FileSystem.h"

namespace duebook {

// The most checks one run can number from check 1: a seventh digit would not fit the field.
inline constexpr long kMostChecksOfARun = 999'999;

// The keys of a NORMAL run from the check program's menu, up to its first check: the run
// chosen, check numbers from 1, today's date, the printer, no pause, the checks aligned.
inline constexpr std::string_view kNormalRunKeys = "11\r\rPN\r";
// After its last check: the register declined, and the program left for the main menu.
inline constexpr std::string_view kNormalRunEndKeys = "N6";

// Bill n of the run, paying vendor n % vendors its own amount.
inline PayableRecord CheckRunBill(long n, long vendors) {
  const long vendor = n % vendors;
  PayableRecord bill = SampleBill("P", std::to_string(1 + n % 20'000) + "." +
                                           std::to_string(10 + n % 90));
  bill.vendorNumber = VendorNumberOf(static_cast<int>(vendor));
  bill.vendorName = "VENDOR " + std::to_string(vendor) + " SUPPLY CO";
  bill.invoiceNumber = "INV-" + std::to_string(n);
  bill.remittance2 = "Order " + std::to_string(n);
  return bill;
}

// CONFIG.DAT, VEND.DAT and a PAY.DAT of bills bills, all synced.
inline void WriteCheckRunFiles(FileSystem& files, long bills) {
  const long vendors = std::min(bills, 1000L);
  WriteManyRecords(files, filenames::kConfig, 1, [](long) { return SampleConfig(); });
  WriteManyRecords(files, filenames::kVendors, vendors, [](long n) {
    return SampleVendor(VendorNumberOf(static_cast<int>(n)),
                        "VENDOR " + std::to_string(n) + " SUPPLY CO");
  });
  WriteManyRecords(files, filenames::kPayables, bills,
                   [vendors](long n) { return CheckRunBill(n, vendors); });
}

// The bytes of the file at path.
inline std::string FileBytes(const std::string& path) {
  std::string bytes(std::filesystem::file_size(path), '\0');
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::size_t done = 0;
  while (fd >= 0 && done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (fd < 0 || done != bytes.size()) std::abort();
  ::close(fd);
  return bytes;
}

// The same bytes written to a fresh file in one write and synced: what the device cannot beat.
inline void WriteOnceAndSync(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) std::abort();
}

}  // namespace duebook
