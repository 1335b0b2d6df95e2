#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkrun/CheckRunProgram.h"
#include "datafiles/Records.h"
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

  // A bill as the check program finds it: vendor V0012, amount due and paid amount.
  static PayableRecord Bill(const std::string& payCode, const std::string& paymentAmount = "100.00",
                            const std::string& vendorName = "ACME SUPPLY CO") {
    PayableRecord bill;
    bill.vendorNumber = "V0012";
    bill.dueDate = "04/01/90";
    bill.invoiceNumber = "INV-77";
    bill.vendorName = vendorName;
    bill.address1 = "1 Main Street";
    bill.address2 = "Suite 4";
    bill.city = "Springfield";
    bill.state = "IL";
    bill.zip = "62701";
    bill.amountDue = paymentAmount;
    bill.accountNumber = "ACCT-9";
    bill.paymentAmount = paymentAmount;
    bill.remittance1 = "March service";
    bill.payCode = payCode;
    return bill;
  }

  void WriteBills(const std::vector<PayableRecord>& bills) {
    std::string bytes;
    for (const PayableRecord& bill : bills) bytes += bill.Pack();
    machine.directory.WriteFile("PAY.DAT", bytes);
  }

  std::vector<PayableRecord> ReadBills() { return ReadRecords<PayableRecord>("PAY.DAT"); }
  std::vector<HistoryRecord> ReadHistory() { return ReadRecords<HistoryRecord>("CHECKHST.DAT"); }

  // Record 1 of CONFIG.DAT with the two settings ("YES" or "NO ") and the payer lines.
  ConfigRecord WriteConfig(const std::string& colour = "NO ", const std::string& sound = "NO ") {
    ConfigRecord config = SampleConfig(colour, sound);
    machine.directory.WriteFile("CONFIG.DAT", config.Pack());
    return config;
  }

  // Runs the check program until the system ends (true) or the scripted keys run out while a
  // screen waits for one (false; the screen stays as it was).
  bool Run() {
    try {
      machine.Run("checkrun");
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  HeadlessPlatform machine;

 private:
  template <typename Record>
  std::vector<Record> ReadRecords(const std::string& name) {
    const std::string bytes = machine.directory.ReadFile(name);
    std::vector<Record> records;
    for (std::size_t at = 0; at + Record::kLength <= bytes.size(); at += Record::kLength) {
      records.push_back(Record::Unpack(std::string_view(bytes).substr(at, Record::kLength)));
    }
    return records;
  }
};

}  // namespace duebook
