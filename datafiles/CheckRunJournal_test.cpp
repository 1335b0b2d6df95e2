#include "datafiles/CheckRunJournal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "datafiles/FileNames.h"
#include "datafiles/JournalFields.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

// A group of three checks, 500 to 502, for bills 1 to 3 of four, each holding a date paid and
// a check number from before the run that a put-back must give back; what became of each bill
// when the power went is up to the test.
class CheckRunJournalTest : public ::testing::Test {
 protected:
  CheckRunJournalTest() {
    for (int n = 1; n <= 4; ++n) bills.push_back(NumberedBill(n, "P"));
    WriteRecords(directory, bills);
    CheckRunJournal journal(disk);
    std::vector<GroupedCheck> group;
    for (int n = 1; n <= 3; ++n) {
      group.push_back({n, CheckNumberOf(n), UnpaidBytes(bills[n - 1].Pack())});
    }
    journal.StartGroup(group);
  }

  // The check number of bill n in the group: " 500  " for the first.
  static std::string CheckNumberOf(int n) { return " " + std::to_string(499 + n) + "  "; }

  static PayableRecord Paid(PayableRecord bill, const std::string& checkNumber) {
    bill.payCode = "X";
    bill.checkNumber = checkNumber;
    bill.datePaid = "04/30/90";
    return bill;
  }

  TempDir directory;
  PosixFileSystem disk{directory.Path()};
  std::vector<PayableRecord> bills;
};

// A bill paid by its check stays paid; a bill half written or paid by another number is put
// back as it stood and its check named, and so is one never reached; a bill outside the group
// is not looked at.
TEST_F(CheckRunJournalTest, BillsNotPaidByTheirChecksArePutBackAndTheirChecksNamed) {
  std::vector<PayableRecord> onDisk = bills;
  onDisk[0] = Paid(bills[0], " 500  ");
  onDisk[1].datePaid = "04/30/90";  // torn before the pay code
  onDisk[3].payCode = "Z";
  std::vector<PayableRecord> otherNumber = onDisk;
  otherNumber[2] = Paid(bills[2], " 777  ");
  for (const auto& stored : {onDisk, otherNumber}) {
    WriteRecords(directory, stored);
    EXPECT_EQ(RestoreUnrecordedChecks(disk), (std::vector<std::string>{" 501  ", " 502  "}));
    EXPECT_EQ(directory.ReadFile("PAY.DAT"),
              PackedRecords<PayableRecord>({onDisk[0], bills[1], bills[2], onDisk[3]}));
    EXPECT_TRUE(directory.Exists(filenames::kCheckRunJournal)) << "gone before it was shown";
  }
  RemoveCheckRunJournal(disk);
  EXPECT_FALSE(directory.Exists(filenames::kCheckRunJournal));
  EXPECT_TRUE(RestoreUnrecordedChecks(disk).empty());
}

// A journal torn in its own write stood for a group that was never sent: nothing is named and
// nothing written.
TEST_F(CheckRunJournalTest, ATornJournalNamesNothing) {
  const std::string whole = directory.ReadFile(filenames::kCheckRunJournal);
  std::vector<PayableRecord> onDisk = bills;
  onDisk[0].datePaid = "04/30/90";
  WriteRecords(directory, onDisk);
  for (std::size_t length = 0; length < whole.size(); length += 37) {
    directory.WriteFile(filenames::kCheckRunJournal, whole.substr(0, length));
    EXPECT_TRUE(RestoreUnrecordedChecks(disk).empty()) << length;
  }
  std::string changed = whole;
  changed[40] ^= 1;
  directory.WriteFile(filenames::kCheckRunJournal, changed);
  EXPECT_TRUE(RestoreUnrecordedChecks(disk).empty());
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), PackedRecords(onDisk));
}

// A whole bill handed over in place of its unpaid bytes is refused, the group before kept.
TEST_F(CheckRunJournalTest, AGroupOfWholeBillsIsRefused) {
  const std::string before = directory.ReadFile(filenames::kCheckRunJournal);
  CheckRunJournal journal(disk);
  EXPECT_THROW(journal.StartGroup({{1, " 500  ", bills[0].Pack()}}), std::invalid_argument);
  EXPECT_EQ(directory.ReadFile(filenames::kCheckRunJournal), before);
}

// A journal left by a run that kept each bill whole, as runs did before they kept only the
// bytes a payment changes, is read as it was: the same checks named, the same bills put back.
TEST_F(CheckRunJournalTest, AJournalOfWholeBillsIsReadAsBefore) {
  std::string old = "CHECKRUN " + TenDigits(3) + "\r\n";
  for (int n = 1; n <= 3; ++n) {
    old += TenDigits(n) + " " + CheckNumberOf(n) + " " + bills[n - 1].Pack() + "\r\n";
  }
  old += CheckSumText(old) + "\r\n";
  std::vector<PayableRecord> onDisk = bills;
  onDisk[0] = Paid(bills[0], " 500  ");
  onDisk[1] = Paid(bills[1], " 777  ");
  WriteRecords(directory, onDisk);
  directory.WriteFile(filenames::kCheckRunJournal, old);
  EXPECT_EQ(RestoreUnrecordedChecks(disk), (std::vector<std::string>{" 501  ", " 502  "}));
  EXPECT_EQ(directory.ReadFile("PAY.DAT"),
            PackedRecords<PayableRecord>({onDisk[0], bills[1], bills[2], bills[3]}));
  old[60] ^= 1;
  directory.WriteFile(filenames::kCheckRunJournal, old);
  WriteRecords(directory, onDisk);
  EXPECT_TRUE(RestoreUnrecordedChecks(disk).empty());
}

}  // namespace
}  // namespace duebook
