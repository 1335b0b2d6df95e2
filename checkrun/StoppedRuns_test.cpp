#include <signal.h>

#include <functional>
#include <string>
#include <vector>

#include "checkrun/CheckRunTestSupport.h"
#include "datafiles/FileNames.h"

namespace duebook {
namespace {

// Runs stopped from within: a key typed or an end request raised while the printer takes a
// run's output, as a user or a signal would.
class StoppedRunsTest : public CheckRunTest {
 protected:
  StoppedRunsTest() { WriteConfig(); }

  // Calls act once, at the first write after which the printer job holds text.
  void AtPrinted(const std::string& text, std::function<void()> act) {
    machine.devices.onPrinterWrite = [text, act, done = false](const std::string& job) mutable {
      if (done || job.find(text) == std::string::npos) return;
      done = true;
      act();
    };
  }

  // Bills coded "P" told apart by their payee: "PAYEE 01", "PAYEE 02", ...
  static std::vector<PayableRecord> NumberedBills(int count, const std::string& payCode) {
    std::vector<PayableRecord> bills;
    for (int i = 1; i <= count; ++i) {
      const std::string payee = std::string(i < 10 ? "PAYEE 0" : "PAYEE ") + std::to_string(i);
      PayableRecord bill = SampleBill(payCode, "10.00", payee);
      bill.checkNumber = " " + std::to_string(100 + i);
      bill.datePaid = "04/30/90";
      bills.push_back(bill);
    }
    return bills;
  }
};

// A BLANK run of quantity checks to the printer without pauses.
std::string BlankRun(const std::string& quantity) {
  return "3PN" + quantity + "\r\r";
}

std::string OneBlankCheckJob() {
  ProgramSession session("checkrun", RunCheckRun);
  session.WriteConfig();
  session.Type(BlankRun("1") + "6");
  EXPECT_TRUE(session.Run());
  return session.machine.devices.printerJobs.at(0);
}

TEST_F(StoppedRunsTest, EscapeStopsABlankRunWithoutPausesAfterAFewChecks) {
  const std::string one = OneBlankCheckJob();
  const std::string setUp = "\x1b@\r\n\r\n\r\n";
  ASSERT_TRUE(one.starts_with(setUp));
  const std::string check = one.substr(setUp.size());
  const std::string threeChecks = setUp + check + check + check;
  machine.devices.onPrinterWrite = [&](const std::string& job) {
    if (job.size() == threeChecks.size()) machine.keyboard.TypeNow(keys::Escape);
  };
  Type(BlankRun("5000") + "6");
  ASSERT_TRUE(Run());
  // Ended as Q at a pause ends it: the job closed, END OF CHECKS, back at the menu.
  EXPECT_EQ(machine.devices.printerJobs.at(0), threeChecks);
  EXPECT_EQ(machine.devices.closedJobs, 1);
  EXPECT_TRUE(PauseShowing("END OF CHECKS....."));
  EXPECT_EQ(machine.keyboard.Remaining(), 0u);
}

TEST_F(StoppedRunsTest, SigtermEndsANormalRunAfterTheCheckBeingPrintedIsRecorded) {
  WriteBills(NumberedBills(20, "P"));
  AtPrinted("PAYEE 05", [this] { machine.keyboard.RequestEnd(SIGTERM); });
  Type("1500\r04/30/90\rPN\r");
  EXPECT_THROW(Run(), SystemEndRequested);
  const std::string& job = machine.devices.printerJobs.at(0);
  EXPECT_NE(job.find("PAYEE 05"), std::string::npos);
  EXPECT_EQ(job.find("PAYEE 06"), std::string::npos);
  const std::vector<PayableRecord> stored = ReadBills();
  ASSERT_EQ(stored.size(), 20u);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(stored[i].payCode, i < 5 ? "X" : "P") << "bill " << i + 1;
  }
  EXPECT_EQ(stored[4].checkNumber, " 504  ");
}

// An end request at the pause after a check ends the run as Q does: that check is spoiled in
// the ledger and its bill stays to be paid.
TEST_F(StoppedRunsTest, SigtermAtThePauseAfterACheckLedgersItAsSpoiled) {
  WriteBills(NumberedBills(3, "P"));
  AtPrinted("PAYEE 02", [this] { machine.keyboard.RequestEnd(SIGTERM); });
  Type("1500\r04/30/90\rPY\r\r");
  EXPECT_THROW(Run(), SystemEndRequested);
  const std::vector<PayableRecord> stored = ReadBills();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].payCode, "X");
  EXPECT_EQ(stored[1].payCode, "P");
  std::vector<std::string> ledger;
  for (const CheckLogRecord& entry : ReadRecords<CheckLogRecord>(machine.directory)) {
    ledger.push_back(entry.checkNumber + entry.event);
  }
  EXPECT_EQ(ledger, (std::vector<std::string>{" 500  printed ", " 501  spoiled "}));
  EXPECT_FALSE(machine.directory.Exists(filenames::kCheckRunJournal));
}

TEST_F(StoppedRunsTest, SigtermEndsThePrintedRegisterWithTheChecksPrintedCodedZ) {
  WriteBills(NumberedBills(30, "X"));
  AtPrinted("PAYEE 03", [this] { machine.keyboard.RequestEnd(SIGTERM); });
  Type("4Y1000\r21\r");
  EXPECT_THROW(Run(), SystemEndRequested);
  const std::string& job = machine.devices.printerJobs.at(0);
  EXPECT_EQ(job.find("PAYEE 04"), std::string::npos);
  EXPECT_EQ(job.find("END OF REGISTER DATA"), std::string::npos);
  const std::vector<PayableRecord> stored = ReadBills();
  ASSERT_EQ(stored.size(), 30u);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(stored[i].payCode, i < 3 ? "Z" : "X") << "bill " << i + 1;
  }
}

TEST_F(StoppedRunsTest, TheConsolidationFinishesItsStepBeforeAnEndRequestEndsTheSystem) {
  std::vector<PayableRecord> bills = NumberedBills(6, "Z");
  bills.push_back(NumberedBills(1, "N").front());
  WriteBills(bills);
  machine.directory.WriteFile(HistoryRecord::kFileName, "");
  const auto observer = machine.events.observer;
  machine.events.observer = [&, raised = false](const std::string& event) mutable {
    observer(event);
    if (!raised) machine.keyboard.RequestEnd(SIGHUP);
    raised = true;
  };
  Type(
      "51"
      "6");
  EXPECT_THROW(Run(), SystemEndRequested);
  EXPECT_EQ(ReadHistory().size(), 6u);
  EXPECT_EQ(ReadBills().size(), 1u);
  EXPECT_FALSE(machine.directory.Exists(filenames::kPayablesAside));
  EXPECT_FALSE(machine.directory.Exists(filenames::kConsolidationJournal));
}

}  // namespace
}  // namespace duebook
