#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "checkrun/ConsolidationTestSupport.h"
#include "datafiles/ConsolidationJournal.h"
#include "platform/headless/Interruptions.h"

namespace duebook {
namespace {

class ConsolidationRecoveryTest : public ConsolidationTest {
 protected:
  // Bills of every fate, behind a history of two records; the files before and after one
  // complete consolidation, and the number of file operations it takes.
  ConsolidationRecoveryTest() {
    WriteFiles({NumberedBill(1, "Z"), NumberedBill(2, "p"), NumberedBill(3, "D", "*RENT"),
                NumberedBill(4, "z"), NumberedBill(5, "N"), NumberedBill(6, " ")},
               {NumberedBill(90, "Z"), NumberedBill(91, "Z")});
    before = FilesOf(machine);
    HeadlessPlatform reference;
    PutFiles(reference, before);
    operations = OperationsOfARun(reference);
    after = FilesOf(reference);
  }

  // Consolidates the machine's files whole; returns the number of file operations it took.
  static long OperationsOfARun(HeadlessPlatform& machine) {
    CheckRunProgram program(machine.platform);
    program.OpenFiles();
    const long opened = machine.files.OperationCount();
    machine.keyboard.Type("1");
    RunConsolidationMenu(program);
    return machine.files.OperationCount() - opened;
  }

  // A machine holding the files before the consolidation; with earlierBackup, backups/ also
  // holds the backup of an earlier one, as it does from the first consolidation on.
  std::unique_ptr<HeadlessPlatform> FreshMachine(bool earlierBackup = false) const {
    auto fresh = std::make_unique<HeadlessPlatform>();
    PutFiles(*fresh, before);
    if (earlierBackup) {
      const std::string earlier = "backups/1990-03-14_093000_consolidation";
      fresh->disk.CreateFolder("backups");
      fresh->disk.CreateFolder(earlier);
      fresh->disk.Copy("PAY.DAT", earlier + "/PAY.DAT");
    }
    return fresh;
  }

  // Runs a consolidation that is stopped at its k-th file operation; k = operations + 1
  // stops it just after it returned. A full disk while the files are backed up is no stop but
  // the refusal, which the key after the menu's answers.
  static void RunInterrupted(HeadlessPlatform& machine, long k, const Interruption& how) {
    CheckRunProgram program(machine.platform);
    program.OpenFiles();
    machine.keyboard.Type("1 ");
    const bool stopped =
        RunStoppedAt(machine.files, k, how, [&] { RunConsolidationMenu(program); });
    EXPECT_TRUE(stopped || RefusedForTheBackup(machine)) << k;
  }

  // A run that ends finished keeps the files it changed in its backup, whole; one undone
  // leaves no backup, as none was made.
  void ExpectBackupOfTheOutcome(const HeadlessPlatform& machine, const DirectoryContents& recovered,
                                long k) const {
    const std::string backup = "backups/1990-03-15_140509_consolidation";
    if (recovered == before) {
      EXPECT_FALSE(machine.directory.Exists(backup)) << "undone at operation " << k;
    }
    if (recovered != after) return;
    for (const std::string name : {"PAY.DAT", "CHECKHST.DAT"}) {
      const std::string kept = backup + "/" + name;
      ASSERT_TRUE(machine.directory.Exists(kept)) << kept << ", finished at operation " << k;
      EXPECT_EQ(machine.directory.ReadFile(kept), before.at(name)) << "finished at operation " << k;
    }
  }

  DirectoryContents before;
  DirectoryContents after;
  long operations = 0;
};

TEST_F(ConsolidationRecoveryTest, EveryInterruptionRecoversToBeforeOrAfter) {
  ASSERT_EQ(FilesOf(machine), before);
  ASSERT_NE(after, before);
  ASSERT_GT(operations, 20);
  std::vector<Interruption> interruptions(std::begin(kCrashes), std::end(kCrashes));
  interruptions.push_back(kDiskFullInterruption);
  // The first consolidation makes backups/, whose creation syncs the data directory; the
  // later ones find it there.
  for (const bool earlierBackup : {false, true}) {
    SCOPED_TRACE(earlierBackup ? "backups/ holding an earlier backup" : "no backups/ yet");
    const long runOperations = OperationsOfARun(*FreshMachine(earlierBackup));
    for (const Interruption& how : interruptions) {
      SCOPED_TRACE(how.name);
      int undone = 0;
      int finished = 0;
      for (long k = 1; k <= runOperations + 1; ++k) {
        auto fresh = FreshMachine(earlierBackup);
        RunInterrupted(*fresh, k, how);
        FinishInterruptedConsolidation(fresh->disk);

        const DirectoryContents recovered = FilesOf(*fresh);
        EXPECT_TRUE(recovered == before || recovered == after)
            << "interrupted at operation " << k << ": " << Describe(recovered);
        ExpectBackupOfTheOutcome(*fresh, recovered, k);
        undone += recovered == before;
        finished += recovered == after;

        Consolidate(*fresh);
        EXPECT_EQ(FilesOf(*fresh), after) << "second run after operation " << k;
      }
      // Both ends are reached: the interruptions fall before and after the commit.
      EXPECT_GT(undone, 0);
      EXPECT_GT(finished, 0);
    }
  }
}

// The backup keeps PAY.DAT by a second name of its data where it can: whatever stopped the
// run and however the next start put it right, a later write of PAY.DAT in place, as an edit
// or a check run makes, never reaches the backup's copy.
TEST_F(ConsolidationRecoveryTest, NoWriteAfterAStoppedRunReachesTheBackup) {
  const std::string backup = "backups/1990-03-15_140509_consolidation/PAY.DAT";
  std::vector<Interruption> interruptions(std::begin(kCrashes), std::end(kCrashes));
  interruptions.push_back(kDiskFullInterruption);
  for (const Interruption& how : interruptions) {
    SCOPED_TRACE(how.name);
    int backedUp = 0;
    for (long k = 1; k <= operations + 1; ++k) {
      auto fresh = FreshMachine();
      RunInterrupted(*fresh, k, how);
      FinishInterruptedConsolidation(fresh->disk);
      if (!fresh->directory.Exists(backup)) continue;
      ++backedUp;
      const std::string kept = fresh->directory.ReadFile(backup);
      fresh->disk.Open("PAY.DAT")->WriteAt(0, std::string(PayableRecord::kLength, 'W'));
      EXPECT_EQ(fresh->directory.ReadFile(backup), kept) << "interrupted at operation " << k;
      EXPECT_EQ(kept, before.at("PAY.DAT")) << "interrupted at operation " << k;
    }
    EXPECT_GT(backedUp, 0);
  }
}

TEST_F(ConsolidationRecoveryTest, RecoveryCutShortAgainAndAgainStillEndsWhole) {
  for (const Interruption& how : kCrashes) {
    SCOPED_TRACE(how.name);
    for (long k = 1; k <= operations + 1; ++k) {
      auto fresh = FreshMachine();
      RunInterrupted(*fresh, k, how);
      RecoverThroughCrashes(fresh->disk, how, [](FileSystem& files) { FinishInterruptedConsolidation(files); });
      const DirectoryContents recovered = FilesOf(*fresh);
      EXPECT_TRUE(recovered == before || recovered == after)
          << "interrupted at operation " << k << ": " << Describe(recovered);
    }
  }
}

// A PAY1.DAT or a journal that the program did not leave behind in this run is never written
// over: the consolidation refuses on row 24 with the error tone, then returns.
TEST_F(ConsolidationRecoveryTest, LeftoversAreRefusedAndKept) {
  struct Case {
    std::string name;
    std::string message;
  };
  const Case cases[] = {
      {"PAY1.DAT", "PAY1.DAT is left from an earlier run: nothing done - press any key -->"},
      {"CONSOLID.JNL", "Unfinished consolidation found: start checkrun again - press any key -->"},
  };
  for (const Case& c : cases) {
    auto fresh = FreshMachine();
    fresh->directory.WriteFile(c.name, NumberedBill(7, "N").Pack());
    const DirectoryContents leftover = FilesOf(*fresh);
    Consolidate(*fresh, "x");

    EXPECT_EQ(FilesOf(*fresh), leftover) << c.name;
    EXPECT_EQ(fresh->keyboard.Remaining(), 0u) << c.name;
    const ScreenModel& refusal = fresh->keyboard.ScreensAtWaits().back();
    const std::string shown = TextAt(refusal, 24, 1, 80);
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    const std::vector<std::string> tone = {"tone 200 100", "tone 100 300", "pause 1000"};
    EXPECT_EQ(fresh->events.Events(), tone) << c.name;
  }

  // Nor does the next start touch a PAY1.DAT that no journal accounts for.
  auto fresh = FreshMachine();
  fresh->directory.WriteFile("PAY1.DAT", NumberedBill(7, "N").Pack());
  const DirectoryContents leftover = FilesOf(*fresh);
  FinishInterruptedConsolidation(fresh->disk);
  EXPECT_EQ(FilesOf(*fresh), leftover);
}

// Journals as a power loss can leave them, over the files of a run that had appended one bill
// to the history and written one bill to PAY1.DAT.
TEST_F(ConsolidationRecoveryTest, TornJournals) {
  const std::string history = BytesOf({NumberedBill(90, "Z"), NumberedBill(91, "Z")});
  const std::string appended = history + HistoryBytesOf(NumberedBill(1, "Z"));
  const std::string oldPayables = before.at("PAY.DAT");
  const std::string newPayables = BytesOf({NumberedBill(2, "P")});

  std::string started;
  std::string committed;
  {
    auto scratch = FreshMachine();
    ConsolidationJournal journal(scratch->disk, 2);
    started = scratch->directory.ReadFile("CONSOLID.JNL");
    journal.Commit();
    committed = scratch->directory.ReadFile("CONSOLID.JNL");
  }
  ASSERT_GT(committed.size(), started.size());
  std::string changedStart = started;
  changedStart[started.size() / 2] ^= 1;
  std::string changedCommit = committed;
  changedCommit[started.size() + started.size() / 2] ^= 1;

  struct Case {
    const char* what;
    std::string journal;
    std::string history;   // CHECKHST.DAT after recovery
    std::string payables;  // PAY.DAT after recovery
    bool asideKept;        // PAY1.DAT still there
  };
  const Case cases[] = {
      // No whole start record: nothing but the journal was written, and a PAY1.DAT is not ours.
      {"empty", "", appended, oldPayables, true},
      {"half a start record", started.substr(0, started.size() / 2), appended, oldPayables, true},
      {"a changed start record", changedStart, appended, oldPayables, true},
      // Not committed: undone.
      {"started", started, history, oldPayables, false},
      {"half a commit record", committed.substr(0, (started.size() + committed.size()) / 2),
       history, oldPayables, false},
      {"a changed commit record", changedCommit, history, oldPayables, false},
      // Committed: finished.
      {"committed", committed, appended, newPayables, false},
  };
  for (const Case& c : cases) {
    auto fresh = FreshMachine();
    fresh->directory.WriteFile("CHECKHST.DAT", appended);
    fresh->directory.WriteFile("PAY1.DAT", newPayables);
    fresh->directory.WriteFile("CONSOLID.JNL", c.journal);
    FinishInterruptedConsolidation(fresh->disk);

    EXPECT_FALSE(fresh->directory.Exists("CONSOLID.JNL")) << c.what;
    EXPECT_EQ(fresh->directory.ReadFile("CHECKHST.DAT"), c.history) << c.what;
    EXPECT_EQ(fresh->directory.ReadFile("PAY.DAT"), c.payables) << c.what;
    EXPECT_EQ(fresh->directory.Exists("PAY1.DAT"), c.asideKept) << c.what;
    if (c.asideKept) {
      EXPECT_EQ(fresh->directory.ReadFile("PAY1.DAT"), newPayables) << c.what;
    }
  }
}

TEST_F(ConsolidationRecoveryTest, TheCheckProgramFinishesACommittedRunAtItsStart) {
  const std::string newPayables = BytesOf({NumberedBill(2, "P")});
  machine.directory.WriteFile("PAY1.DAT", newPayables);
  ConsolidationJournal(machine.disk, 2).Commit();
  machine.keyboard.Type("6");
  EXPECT_TRUE(Run());

  EXPECT_EQ(machine.directory.ReadFile("PAY.DAT"), newPayables);
  EXPECT_EQ(machine.directory.ReadFile("CHECKHST.DAT"), before.at("CHECKHST.DAT"));
  EXPECT_FALSE(machine.directory.Exists("PAY1.DAT"));
  EXPECT_FALSE(machine.directory.Exists("CONSOLID.JNL"));
}

}  // namespace
}  // namespace duebook
