#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkrun/CheckRunProgram.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleBill.h"
#include "datafiles/testing/SampleConfig.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"

namespace duebook {

// A headless machine with the check program and a stand-in main menu that ends the system,
// with helpers to put bills and settings on disk and read the files back.
class CheckRunTest : public ::testing::Test {
 protected:
  CheckRunTest() {
    machine.registry.Add("checkrun", RunCheckRun);
    machine.registry.Add("mainmenu", [](Platform& platform) { platform.programs.EndSystem(); });
  }

  static PayableRecord Bill(const std::string& payCode, const std::string& paymentAmount = "100.00",
                            const std::string& vendorName = "ACME SUPPLY CO") {
    return SampleBill(payCode, paymentAmount, vendorName);
  }

  void WriteBills(const std::vector<PayableRecord>& bills) {
    WriteRecords(machine.directory, bills);
  }
  std::vector<PayableRecord> ReadBills() { return ReadRecords<PayableRecord>(machine.directory); }
  std::vector<HistoryRecord> ReadHistory() { return ReadRecords<HistoryRecord>(machine.directory); }

  // Record 1 of CONFIG.DAT with the two settings ("YES" or "NO ") and the payer lines.
  ConfigRecord WriteConfig(const std::string& colour = "NO ", const std::string& sound = "NO ") {
    ConfigRecord config = SampleConfig(colour, sound);
    machine.directory.WriteFile("CONFIG.DAT", config.Pack());
    return config;
  }

  // Runs the check program until the system ends (true) or the scripted keys run out while a
  // screen waits for one (false; the screen stays as it was).
  bool Run() { return machine.RunScript("checkrun"); }

  HeadlessPlatform machine;
};

}  // namespace duebook
