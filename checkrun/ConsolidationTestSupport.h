#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "checkrun/CheckRunProgram.h"
#include "checkrun/CheckRunTestSupport.h"
#include "datafiles/ConsolidationJournal.h"

namespace duebook {

// Every file of a machine's data directory with its bytes: what "the files are exactly as they
// were" compares.
using DirectoryContents = std::map<std::string, std::string>;

inline DirectoryContents FilesOf(const HeadlessPlatform& machine) {
  DirectoryContents contents;
  for (const auto& entry : std::filesystem::directory_iterator(machine.directory.Path())) {
    const std::string name = entry.path().filename().string();
    contents[name] = machine.directory.ReadFile(name);
  }
  return contents;
}

inline void PutFiles(const HeadlessPlatform& machine, const DirectoryContents& contents) {
  for (const auto& [name, bytes] : contents) machine.directory.WriteFile(name, bytes);
}

// The names and lengths, for a failure message.
inline std::string Describe(const DirectoryContents& contents) {
  std::string text;
  for (const auto& [name, bytes] : contents) {
    text += name + ":" + std::to_string(bytes.size()) + " ";
  }
  return text;
}

// A check program over the machine's files, opened as at its start, that chooses item 1 of the
// consolidation menu (then presses the further keys).
inline void Consolidate(HeadlessPlatform& machine, const std::string& furtherKeys = "") {
  CheckRunProgram program(machine.platform);
  program.OpenFiles();
  machine.keyboard.Type("1" + furtherKeys);
  RunConsolidationMenu(program);
}

class ConsolidationTest : public CheckRunTest {
 protected:
  // A bill told apart from the others by its number, in its invoice number and in reserved
  // bytes that are not zero.
  static PayableRecord NumberedBill(int number, const std::string& payCode,
                                    const std::string& vendorName = "ACME SUPPLY CO") {
    PayableRecord bill = Bill(payCode, "100.00", vendorName);
    bill.invoiceNumber = "INV-" + std::to_string(number);
    bill.checkNumber = " " + std::to_string(1000 + number);
    bill.reserved = "reserved bytes #" + std::to_string(100 + number) + "!";
    return bill;
  }

  // The record a bill becomes in the history: code "Z", zero reserved bytes.
  static std::string HistoryBytesOf(PayableRecord bill) {
    bill.payCode = "Z";
    bill.reserved.assign(PayableRecord::kReservedLength, '\0');
    return bill.Pack();
  }

  static std::string BytesOf(const std::vector<PayableRecord>& records) {
    std::string bytes;
    for (const PayableRecord& record : records) bytes += record.Pack();
    return bytes;
  }

  // Payables, history and configuration on disk, and the vendor file the program creates.
  void WriteFiles(const std::vector<PayableRecord>& bills,
                  const std::vector<PayableRecord>& history = {}) {
    WriteConfig("NO ", "YES");
    WriteBills(bills);
    machine.directory.WriteFile("CHECKHST.DAT", BytesOf(history));
    machine.directory.WriteFile("VEND.DAT", "");
  }
};

}  // namespace duebook
