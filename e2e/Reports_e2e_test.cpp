// The reports of the real binary with pipes: they run beside a program that holds the data
// folder, refuse to read while a consolidation's journal is there (or wait for it to go),
// and refuse every wrong option and value with the usage.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "datafiles/CheckLedger.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "e2e/PipedRun.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/DataFolderLock.h"

namespace duebook {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder with one bill, one paid check in the history and a check log of two
// entries, and runs the binary on it through pipes. Runs are judged by their exit status, what
// they print and which files the folder holds afterwards.
class ReportsTest : public ::testing::Test {
 protected:
  ReportsTest() {
    PayableRecord bill = SampleBill("N", "1234.50", "ACME SUPPLY CO");
    bill.dueDate = "05/31/25";
    HistoryRecord paid = SampleHistory(" 1001", "650.00");
    paid.datePaid = "12-31-2025";
    WriteRecords<PayableRecord>(folder_, {bill});
    WriteRecords<HistoryRecord>(folder_, {paid});
    // The log holds 1001 and 1003 but not 1002, the gap that the checks command has to report;
    // 1003 is dated in the next year so that --to 2025-12-31 can leave it out.
    PayableRecord later = paid;
    later.checkNumber = " 1003";
    later.datePaid = "01-02-2026";
    WriteRecords<CheckLogRecord>(folder_, {LedgerEntry(paid, 1, kPrintedEvent),
                                           LedgerEntry(later, 2, kPrintedEvent)});
  }

  PipedRun Run(std::vector<std::string> arguments) const {
    // The data folder option goes before the command. The vector is a copy, so a caller's table of
    // cases keeps its own words.
    arguments.insert(arguments.begin(), {"--data", folder_.Path()});
    return RunPiped(arguments, folder_.Path());
  }

  // Names only: the set shows files created or removed, not a change inside one.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  TempDir folder_;
};

TEST_F(ReportsTest, EachReportWritesItsTableBesideAProgramThatHoldsTheFolder) {
  // The test process itself plays the program that holds the folder; the lock object lives until
  // the end of the test.
  const DataFolderLock held(folder_.Path(), filenames::kDataFolderLock);
  ASSERT_TRUE(held.Held());
  // The expected lines follow from the folder: the bill due 2025-05-31 is 30 days late on
  // 2025-06-30 and falls in the second amount column; the week of 2025-05-26 ends on 06-01 and
  // contains it; 650.00 gets its star at the default threshold and loses it at 1,000.
  const struct {
    std::vector<std::string> arguments;
    const char* line;
  } cases[] = {
      {{"report", "aging", "--as-of", "2025-06-30"},
       "V0012 ACME SUPPLY CO    0.00 1,234.50  0.00  0.00    0.00    0.00 1,234.50"},
      {{"report", "aging", "--as-of=2025-06-30", "--csv"},
       "V0012,ACME SUPPLY CO,0.00,1234.50,0.00,0.00,0.00,0.00,1234.50\r"},
      {{"report", "due", "--from", "2025-05-26", "--weeks", "1"},
       "Week 1  2025-05-26 2025-06-01     1 1,234.50     0.00      1,234.50"},
      {{"report", "paid", "--year", "2025"},
       "V0012  ACME SUPPLY CO Springfield IL         1     650.00 *"},
      {{"report", "paid", "--year", "2025", "--threshold", "1,000"},
       "V0012  ACME SUPPLY CO Springfield IL         1     650.00"},
      {{"checks"}, "Missing: 1002"},
      {{"checks", "--to", "2025-12-31", "--csv"},
       "1001,2025-12-31,ACME SUPPLY CO,650.00,printed,,V0012,INV-77,1\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const PipedRun run = Run(c.arguments);
    EXPECT_EQ(run.ExitStatus(), 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The newlines on both sides make it a match of the whole line; the CSV cases carry the
    // carriage return that comes before the newline.
    EXPECT_NE(run.out.find(std::string("\n") + c.line + "\n"), std::string::npos) << run.out;
  }
  // The listing is taken just before the PDF run, and due.pdf, which that run was asked for, is
  // dropped from the second listing before the two are compared.
  const std::set<std::string> before = Entries();
  const PipedRun pdf = Run({"report", "due", "--pdf", folder_.PathOf("due.pdf")});
  EXPECT_EQ(pdf.ExitStatus(), 0) << pdf.err;
  EXPECT_EQ(pdf.out, "");
  EXPECT_EQ(folder_.ReadFile("due.pdf").substr(0, 5), "%PDF-");
  std::set<std::string> after = Entries();
  after.erase("due.pdf");
  EXPECT_EQ(after, before) << "the report wrote in the data folder";
}

TEST_F(ReportsTest, AConsolidationsJournalStopsTheReportAndSaysWhoFinishesIt) {
  folder_.WriteFile(filenames::kConsolidationJournal, "");
  const PipedRun alone = Run({"report", "aging"});
  EXPECT_EQ(alone.ExitStatus(), 1);
  EXPECT_EQ(alone.out, "");
  EXPECT_NE(alone.err.find("CONSOLID.JNL"), std::string::npos) << alone.err;
  EXPECT_NE(alone.err.find("the next start of the system finishes"), std::string::npos)
      << alone.err;
  EXPECT_FALSE(folder_.Exists(filenames::kDataFolderLock)) << "the report made the lock file";

  const DataFolderLock held(folder_.Path(), filenames::kDataFolderLock);
  const PipedRun beside = Run({"report", "paid", "--year", "2025", "--csv"});
  // With the lock held elsewhere the status is 75, the temporary failure of sysexits.h, instead of
  // 1: a later try can succeed, and the message must not point to the next start.
  EXPECT_EQ(beside.ExitStatus(), 75);
  EXPECT_EQ(beside.out, "");
  EXPECT_EQ(beside.err.find("the next start"), std::string::npos) << beside.err;
}

TEST_F(ReportsTest, WithWaitTheReportWaitsForTheJournalToGo) {
  folder_.WriteFile(filenames::kConsolidationJournal, "");
  // Removes the journal after 700 ms, well within the eight seconds RunPiped allows the waiting
  // report.
  std::thread consolidation([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    fs::remove(folder_.PathOf(filenames::kConsolidationJournal));
  });
  const PipedRun run = Run({"report", "aging", "--wait", "--as-of", "2025-06-30"});
  // Joined before the checks: a std::thread destroyed while joinable ends the whole test process.
  consolidation.join();
  EXPECT_EQ(run.ExitStatus(), 0) << run.err;
  EXPECT_NE(run.err.find("waiting for the file consolidation"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("1,234.50"), std::string::npos) << run.out;
}

TEST_F(ReportsTest, AWrongOptionOrValueIsRefusedWithTheUsageAndStatus2) {
  // The values are wrong in different ways: 2025 is no leap year, June has 30 days, 06/31/25 has
  // the wrong form, 0 lies below the range of weeks, and 6OO is written with letters.
  const struct {
    std::vector<std::string> arguments;
    const char* says;
  } cases[] = {
      {{"report", "aging", "--as-of", "2025-02-29"}, "--as-of takes a date as YYYY-MM-DD"},
      {{"report", "aging", "--as-of", "06/31/25"}, "--as-of takes a date as YYYY-MM-DD"},
      {{"report", "aging", "--as-of"}, "--as-of needs a value"},
      {{"report", "aging", "--weeks", "3"}, "no option --weeks"},
      {{"report", "aging", "now"}, "unknown word now"},
      {{"report", "aging", "--csv", "--pdf", "x.pdf"}, "--csv and --pdf go one at a time"},
      {{"report", "aging", "--detail=yes"}, "no option --detail"},
      {{"report", "due", "--weeks", "0"}, "--weeks takes a number of weeks from 1 to 104"},
      {{"report", "due", "--weeks", "eight"}, "--weeks takes a number of weeks"},
      {{"report", "due", "--from", "2025-06-31"}, "--from takes a date"},
      {{"report", "paid"}, "--year is needed"},
      {{"report", "paid", "--year", "25"}, "--year takes a year as YYYY"},
      {{"report", "paid", "--year", "2025", "--threshold", "-5"}, "--threshold takes an amount"},
      {{"report", "paid", "--year", "2025", "--threshold", "6OO"}, "--threshold takes an amount"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const PipedRun run = Run(c.arguments);
    EXPECT_EQ(run.ExitStatus(), 2);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // The second word, such as aging, picks the usage expected, so each case above needs at least
    // two words; the bare report is checked after the loop.
    EXPECT_NE(run.err.find("usage: duebook report " + c.arguments[1]), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
  const PipedRun family = Run({"report"});
  EXPECT_EQ(family.ExitStatus(), 2);
  EXPECT_NE(family.err.find("report takes one of aging, due, paid"), std::string::npos)
      << family.err;
}

TEST_F(ReportsTest, AFolderWithoutTheFileIsAnErrorThatNamesItAndCreatesNothing) {
  // A missing history must not be taken for an empty one: the report fails and the listing stays
  // the same.
  fs::remove(folder_.PathOf(filenames::kHistory));
  const std::set<std::string> before = Entries();
  const PipedRun run = Run({"report", "paid", "--year", "2025"});
  EXPECT_EQ(run.ExitStatus(), 1);
  EXPECT_NE(run.err.find("CHECKHST.DAT"), std::string::npos) << run.err;
  EXPECT_EQ(Entries(), before);
}

// The void writes, so it takes the folder's lock; once done, the report of the year leaves the
// check out and a second void is refused with what the ledger holds.
TEST_F(ReportsTest, VoidTakesTheFolderLockAndTheReportLeavesTheCheckOut) {
  {
    // The inner block ends the hold on the lock before the voids below, which need it.
    const DataFolderLock held(folder_.Path(), filenames::kDataFolderLock);
    ASSERT_TRUE(held.Held());
    EXPECT_EQ(Run({"void", "1001", "--reason", "lost"}).ExitStatus(), 75);
  }
  EXPECT_EQ(Run({"void", "1001"}).ExitStatus(), 2);
  const PipedRun run = Run({"void", "1001", "--reason", "lost in the mail", "--date", "2026-01-05"});
  EXPECT_EQ(run.ExitStatus(), 0) << run.err;
  EXPECT_EQ(run.out,
            "check 1001 voided; its bill was registered or moved to the history and is left as "
            "it is\n");
  const PipedRun again = Run({"void", "1001", "--reason", "lost"});
  EXPECT_EQ(again.ExitStatus(), 1);
  EXPECT_NE(again.err.find("check 1001 is void already: printed 12-31-2025"), std::string::npos)
      << again.err;
  // The void is dated 2026, yet the check drops out of the totals of 2025, the year it was paid
  // in.
  const PipedRun paid = Run({"report", "paid", "--year", "2025"});
  EXPECT_NE(paid.out.find("1 paid bill whose check is void, in no total: record 1"),
            std::string::npos)
      << paid.out;
  EXPECT_NE(Run({"checks"}).out.find("voided  lost in the mail"), std::string::npos);
}

TEST_F(ReportsTest, TheHelpOfEachReportIsItsUsageAndItsOptions) {
  // Help is reached by --help, -h or a leading help word; a single report shows its own options,
  // the family its list of commands.
  const struct {
    std::vector<std::string> arguments;
    const char* usage;
    const char* option;
  } cases[] = {
      {{"report", "aging", "--help"}, "usage: duebook [--data DIR] report aging [--as-of DATE]",
       "--detail "},
      {{"help", "report", "due"}, "usage: duebook [--data DIR] report due [--weeks N]", "--wait "},
      {{"report", "paid", "-h"}, "usage: duebook [--data DIR] report paid --year YYYY",
       "--threshold AMOUNT "},
      {{"help", "report"}, "usage: duebook [--data DIR] report COMMAND ARGUMENTS",
       "  report paid --year YYYY "},
      {{"report", "--help"}, "usage: duebook [--data DIR] report COMMAND ARGUMENTS",
       "  report aging [--as-of DATE] "},
      {{"checks", "--help"}, "usage: duebook [--data DIR] checks [--from DATE] [--to DATE]",
       "--to DATE "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.usage);
    const PipedRun run = Run(c.arguments);
    EXPECT_EQ(run.ExitStatus(), 0);
    // rfind from position 0 can match only at the start, so the output must begin with the usage.
    EXPECT_EQ(run.out.rfind(c.usage, 0), 0u) << run.out;
    EXPECT_NE(run.out.find(c.option), std::string::npos) << run.out;
    // The usage and the options fit 80 columns.
    std::size_t start = 0;
    // Here end is the position of the newline, so end - start is the line's length without it, and
    // a line of exactly 80 passes; lines that begin with "The " are not measured.
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
      if (run.out.compare(start, 4, "The ") == 0) continue;
      EXPECT_LE(end - start, 80u) << run.out.substr(start, end - start);
    }
  }
}

}  // namespace
}  // namespace duebook
