/*
 * Runs VoidCheck on real files in a temporary directory and compares their bytes afterwards. The
 * fixture builds bills, history and ledger in memory and writes them out as PAY.DAT, CHECKHST.DAT
 * and CHECKLOG.DAT; the tests derive the expected contents from those same vectors, which
 * therefore stay as they were before the void. The last test repeats a void stopped at one file
 * operation after another, recovers the directory with RecoverDataFiles and checks which mixtures
 * of old and new files remain.
 */
#include "datafiles/CheckVoid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/CheckLedger.h"
#include "datafiles/CutShortRuns.h"
#include "datafiles/Records.h"
#include "datafiles/StoredDate.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/Interruptions.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

// Bill n paid by check number: coded code, dated as the check run dates it.
PayableRecord PaidByNumber(int n, const std::string& code, const std::string& number) {
  // The bill goes through Pack and Unpack, so the tests hold it as it would be read back from a
  // file.
  PayableRecord bill = NumberedBill(n, code);
  bill.checkNumber = number;
  bill.datePaid = "04-30-1990";
  return PayableRecord::Unpack(bill.Pack());
}

// Check 500 paid a bill still coded "X", 501 one registered ("Z"), 502 one in the history;
// 503 was printed twice, 504 is void already and 505 was spoiled.
class CheckVoidTest : public ::testing::Test {
 protected:
  // The order matters: ledger entries are made from bills and history, so both are filled first.
  // Tests pick entries by position: 0 is check 500, 1 is 501, 2 is 502, 3 and 4 are 503, 5 and 6
  // are 504, and 7 is 505. Bills 5, 6 and 7 exist in the ledger only.
  CheckVoidTest() {
    bills = {PaidByNumber(1, "X", " 500"), PaidByNumber(2, "Z", " 501"), NumberedBill(3, "P")};
    history = {HistoryRecord(PaidByNumber(4, "Z", " 502"))};
    CheckLogRecord voided = LedgerEntry(PaidByNumber(6, "X", " 504"), 6, kVoidedEvent);
    voided.reason = "torn";
    ledger = {LedgerEntry(bills[0], 1, kPrintedEvent),
              LedgerEntry(bills[1], 2, kPrintedEvent),
              LedgerEntry(history[0], 1, kPrintedEvent),
              LedgerEntry(PaidByNumber(5, "X", " 503"), 4, kPrintedEvent),
              LedgerEntry(PaidByNumber(5, "X", " 503"), 4, kPrintedEvent),
              LedgerEntry(PaidByNumber(6, "X", " 504"), 6, kPrintedEvent),
              voided,
              LedgerEntry(PaidByNumber(7, "P", " 505"), 7, kSpoiledEvent)};
    WriteRecords(directory, bills);
    WriteRecords(directory, history);
    WriteRecords(directory, ledger);
    // One day after the day Void asks for, so that a void record dated by the clock instead of the
    // request would show.
    clock.date = "03-21-2026";
  }

  VoidedBill Void(const std::string& number, bool reissue = false) {
    return VoidCheck(files, clock, {number, "lost in the mail", *TypedDay("2026-03-20"), reissue});
  }

  // The void record the ledger is expected to end with.
  static CheckLogRecord VoidOf(CheckLogRecord entry) {
    // Only these three fields differ; the rest must be carried over from the entry the check
    // already has.
    entry.event = std::string(kVoidedEvent);
    entry.date = "03-20-2026";
    entry.reason = "lost in the mail";
    return entry;
  }

  // The expected bill both for one rewritten in place and for a reissued copy; its other fields
  // stay as they were.
  static PayableRecord ToPayAgain(PayableRecord bill) {
    bill.payCode = "P";
    bill.checkNumber.clear();
    bill.datePaid.clear();
    return bill;
  }

  std::vector<PayableRecord> bills;
  std::vector<HistoryRecord> history;
  std::vector<CheckLogRecord> ledger;
  // Declaration order is construction order: disk needs the directory's path and files wraps disk.
  TempDir directory;
  PosixFileSystem disk{directory.Path()};
  FaultInjectingFileSystem files{disk};
  FixedClock clock;
};

// The number is typed without the leading blank that the records hold (" 500"), and must still
// match. The other two bills must keep their bytes and places.
TEST_F(CheckVoidTest, ABillStillCodedXGoesBackToPWithoutItsCheck) {
  EXPECT_EQ(Void("500"), VoidedBill::kToBePaidAgain);
  EXPECT_EQ(directory.ReadFile("PAY.DAT"),
            PackedRecords<PayableRecord>({ToPayAgain(bills[0]), bills[1], bills[2]}));
  std::vector<CheckLogRecord> expected = ledger;
  expected.push_back(VoidOf(ledger[0]));
  EXPECT_EQ(directory.ReadFile("CHECKLOG.DAT"), PackedRecords(expected));
  EXPECT_FALSE(directory.Exists("backups")) << "a rewrite in place needs no backup";
}

// The first void leaves PAY.DAT unchanged, so payables is also the starting point of the second,
// whose copy must come after the existing bills.
TEST_F(CheckVoidTest, ARegisteredOrMovedBillIsLeftAsItIsOrReissuedAsACopy) {
  const std::string payables = directory.ReadFile("PAY.DAT");
  const std::string paid = directory.ReadFile("CHECKHST.DAT");
  EXPECT_EQ(Void("501"), VoidedBill::kLeftAsItIs);
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), payables);

  EXPECT_EQ(Void("502", true), VoidedBill::kReissued);
  EXPECT_EQ(directory.ReadFile("PAY.DAT"),
            payables + ToPayAgain(PayableRecord(history[0])).Pack());
  EXPECT_EQ(directory.ReadFile("CHECKHST.DAT"), paid) << "the history was rewritten";
  // The folder is named by the clock's day, 03-21, not by the void's day, 03-20, and holds PAY.DAT
  // as it was before the copy was added.
  EXPECT_EQ(directory.ReadFile("backups/2026-03-21_140509_void-reissue/PAY.DAT"), payables);
  std::vector<CheckLogRecord> expected = ledger;
  expected.push_back(VoidOf(ledger[1]));
  expected.push_back(VoidOf(ledger[2]));
  EXPECT_EQ(directory.ReadFile("CHECKLOG.DAT"), PackedRecords(expected));
  EXPECT_FALSE(directory.Exists("PAY1.DAT"));
}

// The void record is built from the spoiled entry, since check 505 has no printed one.
TEST_F(CheckVoidTest, ASpoiledCheckIsVoidedInTheLedgerOnly) {
  const std::string payables = directory.ReadFile("PAY.DAT");
  EXPECT_EQ(Void(" 505 "), VoidedBill::kLeftAsItIs);
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), payables);
  EXPECT_EQ(ReadLedger(disk).back().Pack(), VoidOf(ledger[7]).Pack());
}

// Check 505 is refused only because a reissue is asked for; without it the same check can be
// voided, as the test before shows.
TEST_F(CheckVoidTest, ANumberNotInTheLedgerVoidOrPrintedTwiceIsRefusedWithWhatItHolds) {
  const struct {
    std::string number;
    bool reissue;
    std::string message;
  } cases[] = {
      {"507", false, "check 507 is not in the check ledger"},
      {"504", false,
       "check 504 is void already: printed 04-30-1990 to VENDOR NUMBER 6 for 40.00; voided "
       "04-30-1990 to VENDOR NUMBER 6 for 40.00 (torn)"},
      {"503", false,
       "check 503 was printed more than once: printed 04-30-1990 to VENDOR NUMBER 5 for 40.00; "
       "printed 04-30-1990 to VENDOR NUMBER 5 for 40.00"},
      {"12a", false, "\"12a\" is not a check number"},
      {"505", true, "check 505: no bill it paid is in PAY.DAT or CHECKHST.DAT to reissue"},
  };
  const std::string payables = directory.ReadFile("PAY.DAT");
  const std::string ledgerBytes = directory.ReadFile("CHECKLOG.DAT");
  for (const auto& c : cases) {
    try {
      Void(c.number, c.reissue);
      ADD_FAILURE() << c.number << " voided";
    } catch (const VoidRefused& refused) {
      EXPECT_EQ(refused.what(), c.message);
    }
    // The cases share one directory, so each refusal must leave both files untouched for the next.
    EXPECT_EQ(directory.ReadFile("PAY.DAT"), payables) << c.number;
    EXPECT_EQ(directory.ReadFile("CHECKLOG.DAT"), ledgerBytes) << c.number;
  }
}

// A void stopped at any file operation leaves, once the next start has recovered, the check
// either not void with the files as they were or with its bill's change made, or void with
// its bill's change made: never void with its bill not to be paid again.
TEST_F(CheckVoidTest, AVoidCutShortIsNeverRecordedWithoutItsBill) {
  const std::string payables = directory.ReadFile("PAY.DAT");
  const std::string ledgerBytes = directory.ReadFile("CHECKLOG.DAT");
  const std::string paid = directory.ReadFile("CHECKHST.DAT");
  const struct {
    std::string number;
    bool reissue;
    std::string changed;  // PAY.DAT once the bill is to be paid again
  } cases[] = {
      {"500", false, PackedRecords<PayableRecord>({ToPayAgain(bills[0]), bills[1], bills[2]})},
      {"501", true, payables + ToPayAgain(bills[1]).Pack()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    // A first run to its end, in a directory of its own, counts the file operations that the loop
    // below stops at in turn.
    long operations = 0;
    {
      TempDir reference;
      PosixFileSystem referenceDisk{reference.Path()};
      FaultInjectingFileSystem counted{referenceDisk};
      for (const char* name : {"PAY.DAT", "CHECKHST.DAT", "CHECKLOG.DAT"}) {
        reference.WriteFile(name, directory.ReadFile(name));
      }
      VoidCheck(counted, clock, {c.number, "lost", 0, c.reissue});
      operations = counted.OperationCount();
    }
    for (const Interruption& how : kCrashes) {
      SCOPED_TRACE(how.name);
      // Goes one past the count, so with 5 operations k runs from 1 to 6. Each k starts from fresh
      // files, so nothing left by one stop reaches the next.
      for (long k = 1; k <= operations + 1; ++k) {
        TempDir crashed;
        PosixFileSystem crashedDisk{crashed.Path()};
        FaultInjectingFileSystem crashing{crashedDisk};
        crashed.WriteFile("PAY.DAT", payables);
        crashed.WriteFile("CHECKHST.DAT", paid);
        crashed.WriteFile("CHECKLOG.DAT", ledgerBytes);
        EXPECT_TRUE(RunStoppedAt(crashing, k, how, [&] {
          VoidCheck(crashing, clock, {c.number, "lost", 0, c.reissue});
        })) << k;
        // Recovery works on the plain disk, outside the file system that was made to fail, as a
        // new start would.
        RecoverDataFiles(crashedDisk);
        const std::string nowPayables = crashed.ReadFile("PAY.DAT");
        // A completed void adds one record to the 8 the fixture wrote; a larger ledger therefore
        // means the check is void.
        const bool voided = ReadLedger(crashedDisk).size() > ledger.size();
        EXPECT_TRUE(nowPayables == payables || nowPayables == c.changed) << k;
        // The reverse is allowed: PAY.DAT may be changed while the ledger does not yet show the
        // void.
        if (voided) {
          EXPECT_EQ(nowPayables, c.changed) << "void without its bill, " << k;
        }
        EXPECT_EQ(crashed.ReadFile("CHECKHST.DAT"), paid) << k;
      }
    }
  }
}

}  // namespace
}  // namespace duebook
