#pragma once

#include <string>
#include <vector>

#include "checkrun/CheckRunProgram.h"
#include "checkrun/CheckRunTestSupport.h"
#include "datafiles/ConsolidationJournal.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "platform/headless/DirectoryContents.h"
#include "platform/headless/HeadlessPlatform.h"

namespace duebook {

// A check program over the machine's files, opened as at its start, that chooses item 1 of the
// consolidation menu (then presses the further keys).
inline void Consolidate(HeadlessPlatform& machine, const std::string& furtherKeys = "") {
  CheckRunProgram program(machine.platform);
  program.OpenFiles();
  machine.keyboard.Type("1" + furtherKeys);
  RunConsolidationMenu(program);
}

// Consolidations over bills told apart by their number (NumberedBill): each has its own
// invoice, check number and reserved bytes that are not zero, so a bill that is lost, mixed up
// with another or rewritten without its reserved bytes shows in the files.
class ConsolidationTest : public CheckRunTest {
 protected:
  // The record a bill becomes in the history: code "Z", zero reserved bytes.
  static std::string HistoryBytesOf(PayableRecord bill) {
    bill.payCode = "Z";
    bill.reserved.assign(PayableRecord::kReservedLength, '\0');
    return bill.Pack();
  }

  static std::string BytesOf(const std::vector<PayableRecord>& records) {
    return PackedRecords(records);
  }

  // Payables, history and configuration on disk, and the vendor file the program creates.
  void WriteFiles(const std::vector<PayableRecord>& bills,
                  const std::vector<PayableRecord>& history = {}) {
    WriteConfig("NO ", "YES");
    WriteBills(bills);
    machine.directory.WriteFile(HistoryRecord::kFileName, BytesOf(history));
    Write(std::vector<VendorRecord>{});
  }
};

}  // namespace duebook
