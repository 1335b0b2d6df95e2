/*
 * Runs the void command on a temporary data folder and checks its exit status, its two output
 * streams and the records left in the files. The fixture writes one bill and the ledger entry of
 * its check before each test. Void then passes the folder's path to RunVoidCommand, so reading the
 * arguments, refusing and changing the files are tested together.
 */
#include "app/VoidCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "datafiles/CheckLedger.h"
#include "datafiles/TextFields.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

struct VoidRun {
  int status;
  std::string out, err;
};

// Check 500 paid a bill still coded X.
class VoidCommandTest : public ::testing::Test {
 protected:
  VoidCommandTest() {
    PayableRecord bill = SampleBill("X");
    // The file holds the number with a leading blank while the tests type "500"; the void must
    // match the two to find the bill.
    bill.checkNumber = " 500";
    bill.datePaid = "03-02-2026";
    WriteRecords<PayableRecord>(directory_, {bill});
    // The ledger needs this entry: a number without one is refused, as 501 is in the last test.
    WriteRecords<CheckLogRecord>(directory_, {LedgerEntry(bill, 1, kPrintedEvent)});
  }

  VoidRun Void(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = RunVoidCommand(arguments, directory_.Path(), out, err);
    return {status, out.str(), err.str()};
  }

  TempDir directory_;
};

TEST_F(VoidCommandTest, WrongArgumentsGiveTheUsageAndChangeNothing) {
  const std::string ledger = directory_.ReadFile("CHECKLOG.DAT");
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--reason", "lost"}, "the check's NUMBER is needed"},
      {{"500"}, "--reason is needed"},
      {{"500", "--reason"}, "--reason needs a value"},
      {{"500", "--reason", std::string(41, 'r')}, "--reason takes up to 40 characters, not 41"},
      {{"500", "--reason", "lost", "--date", "2026-02-30"},
       "--date takes a date as YYYY-MM-DD, MM/DD/YY, MM/DD/YYYY or MM-DD-YYYY, not 2026-02-30"},
      {{"500", "501", "--reason", "lost"}, "unknown word 501"},
      {{"500", "--reason", "lost", "--reissue=yes"}, "no option --reissue"},
  };
  for (const auto& c : cases) {
    const VoidRun run = Void(c.arguments);
    // The statuses are written as numbers because scripts see them that way; renumbering the
    // constants would fail here.
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err, std::string("duebook void: ") + c.message +
                           "\nusage: duebook void NUMBER --reason TEXT [--date DATE] [--reissue]\n");
  }
  EXPECT_EQ(directory_.ReadFile("CHECKLOG.DAT"), ledger);
}

// A journal left by a consolidation cut short: the void refuses as the reports do, naming the
// next start, since no program holds the folder.
TEST_F(VoidCommandTest, AConsolidationsJournalIsRefusedAsNoProgramHoldsTheFolder) {
  // An empty journal is enough for the refusal, which depends on the file being there.
  directory_.WriteFile("CONSOLID.JNL", "");
  const VoidRun run = Void({"500", "--reason", "lost"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("the next start of the system finishes"), std::string::npos) << run.err;
  EXPECT_EQ(ReadRecords<PayableRecord>(directory_).at(0).payCode, "X");
}

TEST_F(VoidCommandTest, TheVoidIsDatedAsGivenAndItsBillIsToBePaidAgain) {
  // Both options use the "=" form here, and the date is typed in another form than the ledger's:
  // 03/05/26 is stored as 03-05-2026.
  const VoidRun run = Void({"500", "--reason=lost in the mail", "--date=03/05/26"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "check 500 voided; its bill is coded \"P\" again, to be paid by the next check run\n");
  const std::vector<CheckLogRecord> ledger = ReadRecords<CheckLogRecord>(directory_);
  // The void is added as a second entry behind the printed one, which stays at index 0.
  ASSERT_EQ(ledger.size(), 2u);
  EXPECT_EQ(ledger[1].event, "voided  ");
  EXPECT_EQ(ledger[1].date, "03-05-2026");
  EXPECT_EQ(Trimmed(ledger[1].reason), "lost in the mail");
  EXPECT_EQ(ReadRecords<PayableRecord>(directory_).at(0).payCode, "P");
  const VoidRun unknown = Void({"501", "--reason", "lost"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, "duebook void: check 501 is not in the check ledger\n");
}

}  // namespace
}  // namespace duebook
