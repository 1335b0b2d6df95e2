#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "checkrun/CheckRunProgram.h"
#include "datafiles/CheckLedger.h"
#include "datafiles/CheckRunJournal.h"
#include "datafiles/CutShortRuns.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/ScreenModel.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/Interruptions.h"

namespace duebook {
namespace {

// Runs of the check program stopped by a power loss at every file operation, judged at the
// next start: a bill is whole, as it was or paid; a bill is paid only by a check the printer
// had; every check the printer had whose bill is not paid is named, never more than one group
// of them; and the ledger is the start of the whole run's, holding every bill paid, with a
// check whose bill is not paid only among those named.
class CheckRunCrashTest : public ::testing::Test {
 protected:
  // Eight bills told apart by their payee, the fifth not to be paid now.
  CheckRunCrashTest() {
    for (int n = 1; n <= 8; ++n) {
      bills.push_back(NumberedBill(n, n == 5 ? "N" : "P", "PAYEE 0" + std::to_string(n)));
    }
  }

  // A machine with the bills, whose printer takes a job's bytes only when asked.
  std::unique_ptr<HeadlessPlatform> FreshMachine() const {
    auto machine = std::make_unique<HeadlessPlatform>();
    WriteRecords(machine->directory, std::vector<ConfigRecord>{SampleConfig()});
    WriteRecords(machine->directory, bills);
    machine->devices.sendsWhenAsked = true;
    return machine;
  }

  // A NORMAL run from 500, in groups of the sizes given, typed with keys.
  static void RunChecksOn(HeadlessPlatform& machine, const CheckGroupSizes& sizes,
                          const std::string& keys) {
    CheckRunProgram program(machine.platform);
    program.OpenFiles();
    program.groupSizes = sizes;
    machine.keyboard.Type(keys);
    RunChecks(program, RunMode::kNormal);
  }

  static std::vector<PayableRecord> StoredBills(HeadlessPlatform& machine) {
    PayablesFile file(machine.disk);
    std::vector<PayableRecord> stored;
    for (long n = 1; n <= file.Count(); ++n) stored.push_back(file.Read(n));
    return stored;
  }

  // Crashes runs typed with keys at every operation; the most checks named at one start.
  std::size_t CrashEverywhere(const CheckGroupSizes& sizes, const std::string& keys) {
    std::vector<PayableRecord> paid;
    std::vector<CheckLogRecord> wholeLedger;
    long operations = 0;
    {
      auto reference = FreshMachine();
      RunChecksOn(*reference, sizes, keys);
      operations = reference->files.OperationCount();
      paid = StoredBills(*reference);
      wholeLedger = ReadLedger(reference->disk);
    }
    // The journal keeps only the bytes a payment changes: they alone must turn each paid bill
    // back into the bill as it stood.
    for (std::size_t i = 0; i < bills.size(); ++i) {
      std::string putBack = paid[i].Pack();
      PutBackUnpaidBytes(putBack, UnpaidBytes(bills[i].Pack()));
      EXPECT_EQ(putBack, bills[i].Pack()) << "bill " << i + 1 << " changed beyond its unpaid bytes";
    }
    std::size_t mostNamed = 0;
    for (const Interruption& how : kCrashes) {
      SCOPED_TRACE(how.name);
      for (long k = 1; k <= operations + 1; ++k) {
        auto machine = FreshMachine();
        EXPECT_TRUE(RunStoppedAt(machine->files, k, how, [&] {
          RunChecksOn(*machine, sizes, keys);
        })) << k;
        const std::string sent =
            machine->devices.printerJobs.empty() ? "" : machine->devices.printerJobs[0];
        const std::vector<std::string> named = RecoverDataFiles(machine->disk);
        RemoveCheckRunJournal(machine->disk);
        const std::set<std::string> namedSet(named.begin(), named.end());
        const std::vector<PayableRecord> stored = StoredBills(*machine);
        EXPECT_EQ(stored.size(), bills.size()) << k;
        if (stored.size() != bills.size()) continue;
        const std::vector<CheckLogRecord> ledger = ReadLedger(machine->disk);
        EXPECT_LE(ledger.size(), wholeLedger.size()) << k;
        if (ledger.size() > wholeLedger.size()) continue;
        std::set<std::string> ledgered;
        for (std::size_t i = 0; i < ledger.size(); ++i) {
          EXPECT_EQ(ledger[i].Pack(), wholeLedger[i].Pack()) << "ledger record " << i + 1 << ", " << k;
          ledgered.insert(ledger[i].checkNumber);
        }
        for (std::size_t i = 0; i < bills.size(); ++i) {
          const std::string& payee = bills[i].vendorName;
          const bool onPrinter = sent.find(payee.substr(0, 8)) != std::string::npos;
          const bool isPaid = stored[i].Pack() == paid[i].Pack() && paid[i].payCode == "X";
          EXPECT_TRUE(stored[i].Pack() == bills[i].Pack() || stored[i].Pack() == paid[i].Pack())
              << "bill " << i + 1 << " is torn, crash at operation " << k;
          if (isPaid) {
            EXPECT_TRUE(onPrinter) << "bill " << i + 1 << " paid unprinted, " << k;
            EXPECT_TRUE(ledgered.count(paid[i].checkNumber))
                << "bill " << i + 1 << " paid and not in the ledger, " << k;
          }
          if (ledgered.count(paid[i].checkNumber) && !isPaid) {
            EXPECT_TRUE(namedSet.count(paid[i].checkNumber))
                << "check of bill " << i + 1 << " ledgered, unpaid and not named, " << k;
          }
          if (onPrinter && !isPaid) {
            EXPECT_TRUE(namedSet.count(paid[i].checkNumber))
                << "check of bill " << i + 1 << " printed, unpaid and not named, " << k;
          }
        }
        EXPECT_LE(named.size(), static_cast<std::size_t>(sizes.largest)) << k;
        mostNamed = std::max(mostNamed, named.size());
      }
    }
    return mostNamed;
  }

  std::vector<PayableRecord> bills;
};

// The start number, the run date, the printer, no pauses, and the register declined.
const std::string kRunWithoutPauses = "500\r04/30/90\rPN\rN";

const CheckGroupSizes kGroupsOfThree{.first = 3, .largest = 3};

TEST_F(CheckRunCrashTest, ARunWithoutPausesLeavesAtMostOneGroupUnrecordedAndNamesIt) {
  EXPECT_EQ(CrashEverywhere(kGroupsOfThree, kRunWithoutPauses), 3u);
}

// Three checks in one group: a crash anywhere leaves the ledger empty or whole.
TEST_F(CheckRunCrashTest, AThreeCheckRunLeavesTheLedgerAndThePayablesAgreeing) {
  bills.resize(3);
  EXPECT_EQ(CrashEverywhere(kGroupsOfThree, kRunWithoutPauses), 3u);
}

// Each check is its own group: at most the one check in flight is unrecorded.
TEST_F(CheckRunCrashTest, ARunPausingAfterEachCheckLeavesAtMostTheCheckInFlight) {
  EXPECT_EQ(CrashEverywhere(kGroupsOfThree, "500\r04/30/90\rPY\r" + std::string(7, '\r') + "N"),
            1u);
}

// Groups of 1, 2, 4 and 4 checks over eleven: a power loss in any of them, the doubled ones
// and the one held at the largest size, leaves no more than that group unrecorded.
TEST_F(CheckRunCrashTest, GroupsDoublingUpToTheLargestLeaveAtMostOneGroupUnrecorded) {
  for (int n = 9; n <= 12; ++n) {
    bills.push_back(NumberedBill(n, "P", (n < 10 ? "PAYEE 0" : "PAYEE ") + std::to_string(n)));
  }
  EXPECT_EQ(CrashEverywhere({.first = 1, .largest = 4}, kRunWithoutPauses), 4u);
}

// The printed register codes each bill it prints "Z" in place and syncs once at its end: a
// power loss leaves each bill "X" or "Z", whole, and every one "Z" once the end is shown.
TEST(CheckRegisterCrashTest, EveryBillIsXOrZAndAllAreZOnceTheEndIsShown) {
  std::vector<PayableRecord> bills;
  for (int n = 1; n <= 5; ++n) bills.push_back(NumberedBill(n, "X"));
  std::vector<PayableRecord> coded = bills;
  for (PayableRecord& bill : coded) bill.payCode = "Z";
  const auto fresh = [&bills] {
    auto machine = std::make_unique<HeadlessPlatform>();
    WriteRecords(machine->directory, std::vector<ConfigRecord>{SampleConfig()});
    WriteRecords(machine->directory, bills);
    return machine;
  };
  // The register printed with a beginning balance, and the key after its end.
  const auto run = [](HeadlessPlatform& machine) {
    CheckRunProgram program(machine.platform);
    program.OpenFiles();
    machine.keyboard.Type("Y1000\r21\r\r");
    RunCheckRegister(program);
  };
  long operations = 0;
  {
    auto reference = fresh();
    run(*reference);
    operations = reference->files.OperationCount();
  }
  for (const Interruption& how : kCrashes) {
    SCOPED_TRACE(how.name);
    for (long k = 1; k <= operations + 1; ++k) {
      auto machine = fresh();
      EXPECT_TRUE(RunStoppedAt(machine->files, k, how, [&] { run(*machine); })) << k;
      const auto& waits = machine->keyboard.ScreensAtWaits();
      const bool endShown = std::any_of(waits.begin(), waits.end(), [](const ScreenModel& screen) {
        return screen.RowText(24).find("End of Register Data") != std::string::npos;
      });
      const std::vector<PayableRecord> stored = ReadRecords<PayableRecord>(machine->directory);
      ASSERT_EQ(stored.size(), bills.size()) << k;
      for (std::size_t i = 0; i < bills.size(); ++i) {
        const std::string bytes = stored[i].Pack();
        if (endShown) {
          EXPECT_EQ(bytes, coded[i].Pack()) << "bill " << i + 1 << ", crash at operation " << k;
        } else {
          EXPECT_TRUE(bytes == bills[i].Pack() || bytes == coded[i].Pack())
              << "bill " << i + 1 << ", crash at operation " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace duebook
