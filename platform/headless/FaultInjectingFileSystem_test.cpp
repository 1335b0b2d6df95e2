#include "platform/headless/FaultInjectingFileSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/Failures.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

class FaultInjectingFileSystemTest : public ::testing::Test {
 protected:
  std::string Read(const std::string& name) { return directory.ReadFile(name); }

  // Cuts the power at the next operation.
  void CrashNow() {
    files.CrashAtOperation(files.OperationCount() + 1);
    EXPECT_THROW(files.Exists("ANY.DAT"), SimulatedCrash);
  }

  TempDir directory;
  PosixFileSystem disk{directory.Path()};
  FaultInjectingFileSystem files{disk};
};

// Six operations over two files and the directory, in a fixed order.
void RunSixOperations(FileSystem& files) {
  auto a = files.Open("A.DAT");
  auto b = files.Open("B.DAT");
  a->WriteAt(0, "aaaa");
  b->WriteAt(0, "bb");
  a->Sync();
  files.Rename("B.DAT", "C.DAT");
}

// A file's bytes, or nothing when it does not exist.
std::optional<std::string> Contents(const TempDir& directory, const std::string& name) {
  if (!directory.Exists(name)) return std::nullopt;
  return directory.ReadFile(name);
}

TEST(FaultInjectingFileSystemNumbering, TheChosenOperationFailsCountingAcrossFiles) {
  // What the disk holds after operation k failed: A.DAT, B.DAT, C.DAT.
  using Disk = std::array<std::optional<std::string>, 3>;
  const std::pair<long, Disk> cases[] = {
      {1, {std::nullopt, std::nullopt, std::nullopt}},
      {2, {"", std::nullopt, std::nullopt}},
      {3, {"", "", std::nullopt}},
      {4, {"aaaa", "", std::nullopt}},
      {5, {"aaaa", "bb", std::nullopt}},
      {6, {"aaaa", "bb", std::nullopt}},
  };
  for (const auto& [k, disk] : cases) {
    SCOPED_TRACE("operation " + std::to_string(k));
    TempDir directory;
    PosixFileSystem posix{directory.Path()};
    FaultInjectingFileSystem files{posix};
    files.FailOperation(k, ErrorCode::DiskFull);
    EXPECT_EQ(FailureOf([&] { RunSixOperations(files); }), ErrorCode::DiskFull);
    EXPECT_EQ(files.OperationCount(), k);
    EXPECT_EQ((Disk{Contents(directory, "A.DAT"), Contents(directory, "B.DAT"),
                    Contents(directory, "C.DAT")}),
              disk);
  }
}

TEST_F(FaultInjectingFileSystemTest, OnlyTheChosenOperationFails) {
  files.FailOperation(2, ErrorCode::DeviceIoError);
  auto file = files.Open("A.DAT");
  EXPECT_THROW(file->WriteAt(0, "lost"), PlatformError);
  file->WriteAt(0, "kept");
  EXPECT_EQ(Read("A.DAT"), "kept");
  EXPECT_EQ(files.OperationCount(), 3);
}

TEST_F(FaultInjectingFileSystemTest, AViewIsAnOperationThatCanFailAndShowsTheFile) {
  directory.WriteFile("HIST.DAT", "checks");
  auto file = files.Open("HIST.DAT");
  files.FailOperation(2, ErrorCode::DeviceIoError);
  EXPECT_EQ(FailureOf([&] { file->View(6); }), ErrorCode::DeviceIoError);
  EXPECT_EQ(file->View(6)->Bytes(), "checks");
  EXPECT_EQ(files.OperationCount(), 3);
  files.CrashAtOperation(4);
  EXPECT_THROW(file->View(6), SimulatedCrash);
}

TEST_F(FaultInjectingFileSystemTest, ACrashStopsTheRunWithEarlierWritesOnDisk) {
  files.CrashAtOperation(3);
  auto file = files.Open("PAY.DAT");
  file->WriteAt(0, "first");
  try {
    file->WriteAt(5, "second");
    ADD_FAILURE() << "no crash";
  } catch (const SimulatedCrash& crash) {
    EXPECT_EQ(crash.operation, 3);
  }
  EXPECT_EQ(Read("PAY.DAT"), "first");
}

TEST_F(FaultInjectingFileSystemTest, AProtectedFileCannotBeChangedButCanBeRead) {
  directory.WriteFile("CONFIG.DAT", "original");
  directory.WriteFile("OTHER.DAT", "other");
  files.ProtectFile("CONFIG.DAT", ErrorCode::PermissionDenied);
  auto config = files.Open("CONFIG.DAT");
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"write", [&] { config->WriteAt(0, "changed"); }},
      {"rename away", [&] { files.Rename("CONFIG.DAT", "MOVED.DAT"); }},
      {"rename over", [&] { files.Rename("OTHER.DAT", "CONFIG.DAT"); }},
      {"remove", [&] { files.Remove("CONFIG.DAT"); }},
      {"copy over", [&] { files.Copy("OTHER.DAT", "CONFIG.DAT"); }},
  };
  for (const auto& [what, change] : changes) {
    EXPECT_EQ(FailureOf(change), ErrorCode::PermissionDenied) << what;
  }
  EXPECT_EQ(Read("CONFIG.DAT"), "original");
  EXPECT_EQ(Read("OTHER.DAT"), "other");

  char buffer[16];
  EXPECT_EQ(config->Length(), 8u);
  EXPECT_EQ(std::string(buffer, config->ReadAt(0, buffer, sizeof buffer)), "original");
  files.Copy("CONFIG.DAT", "BACKUP.DAT");
  EXPECT_EQ(Read("BACKUP.DAT"), "original");
  files.Open("OTHER.DAT")->WriteAt(0, "OTHER");
  EXPECT_EQ(Read("OTHER.DAT"), "OTHER");
}

// After a crash, per file: what a power loss that kept every write leaves, and what one that
// lost every unsynced write leaves.
TEST(FaultInjectingFileSystemCrashLoss, UnsyncedWritesAreLostAndSyncedOnesStay) {
  struct Case {
    const char* what;
    CrashLoss loss;
    std::string synced;   // written, synced, then overwritten in part and grown
    std::string created;  // created and written, never synced
    std::string older;    // on disk before the run, then cut and rewritten
  };
  const Case cases[] = {
      {"every write kept", CrashLoss::kNone, "SYnced+more", "never synced", "oNEW"},
      {"unsynced writes lost", CrashLoss::kUnsynced, "synced", "", "old!"},
      {"unsynced writes lost, the length grown kept", CrashLoss::kWriteBack,
       std::string("synced\0\0\0\0\0", 11), std::string(12, '\0'), "old!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir directory;
    directory.WriteFile("OLD.DAT", "old!");
    PosixFileSystem posix{directory.Path()};
    FaultInjectingFileSystem files{posix};
    files.SetCrashLoss(c.loss);
    auto synced = files.Open("A.DAT");
    synced->WriteAt(0, "synced");
    synced->Sync();
    synced->WriteAt(0, "SY");
    synced->WriteAt(6, "+more");
    auto created = files.Open("B.DAT");
    created->WriteAt(0, "never synced");
    auto older = files.Open("OLD.DAT");
    older->Truncate(1);
    older->WriteAt(1, "NEW");
    files.CrashAtOperation(files.OperationCount() + 1);
    EXPECT_THROW(created->Sync(), SimulatedCrash);

    EXPECT_EQ(directory.ReadFile("A.DAT"), c.synced);
    EXPECT_EQ(directory.ReadFile("B.DAT"), c.created);
    EXPECT_EQ(directory.ReadFile("OLD.DAT"), c.older);
  }
}

// Every directory change that returned survives the crash; the data of the file it names only
// as far as it was synced, the data of a copy whole, and a folder renamed takes its files'
// unsynced writes along.
TEST_F(FaultInjectingFileSystemTest, DirectoryChangesSurviveWithTheirFilesSyncedData) {
  files.SetCrashLoss(CrashLoss::kUnsynced);
  auto renamed = files.Open("A.DAT");
  renamed->WriteAt(0, "aaaa");
  renamed->Sync();
  renamed->WriteAt(4, "AAAA");
  files.Rename("A.DAT", "R.DAT");
  renamed->WriteAt(0, "after the rename");

  auto replaced = files.Open("T.DAT");
  replaced->WriteAt(0, "replaced");
  auto replacing = files.Open("S.DAT");
  replacing->WriteAt(0, "replacing");
  replacing->Sync();
  files.Rename("S.DAT", "T.DAT");

  files.Open("G.DAT")->WriteAt(0, "gone");
  files.Remove("G.DAT");

  files.Open("C.DAT")->WriteAt(0, "copied");
  files.Open("D.DAT")->WriteAt(0, "copied over");
  files.Copy("C.DAT", "D.DAT");

  files.CreateFolder("F");
  auto inFolder = files.Open("F/X.DAT");
  inFolder->WriteAt(0, "xx");
  inFolder->Sync();
  inFolder->WriteAt(2, "XX");
  files.Rename("F", "H");
  CrashNow();

  const std::vector<std::pair<const char*, std::optional<std::string>>> expected = {
      {"A.DAT", std::nullopt}, {"R.DAT", "aaaa"},         {"S.DAT", std::nullopt},
      {"T.DAT", "replacing"},  {"G.DAT", std::nullopt},   {"C.DAT", ""},
      {"D.DAT", "copied"},     {"F/X.DAT", std::nullopt}, {"H/X.DAT", "xx"},
  };
  for (const auto& [name, contents] : expected) {
    EXPECT_EQ(Contents(directory, name), contents) << name;
  }
}

// While folder syncs are deferred, a creation, a copy, a link and a removal survive a crash
// only once their folder was synced: a folder made and lost takes the files in it along, a
// file removed and brought back has its synced bytes, one replaced by a copy its old ones.
TEST(FaultInjectingFileSystemDeferredSyncs, ChangesAreLostUntilTheirFolderIsSynced) {
  struct Case {
    const char* what;
    CrashLoss loss;
    std::vector<std::pair<const char*, std::optional<std::string>>> disk;
  };
  const Case cases[] = {
      {"every change kept",
       CrashLoss::kNone,
       {{"NEW.DAT", "new"},
        {"OLD.DAT", std::nullopt},
        {"COPIED.DAT", "source"},
        {"LINKED.DAT", "source"},
        {"F/IN.DAT", "source"},
        {"S/IN.DAT", "source"}}},
      {"unsynced changes lost",
       CrashLoss::kUnsynced,
       {{"NEW.DAT", std::nullopt},
        {"OLD.DAT", "old"},
        {"COPIED.DAT", "was"},
        {"LINKED.DAT", std::nullopt},
        {"F/IN.DAT", std::nullopt},
        {"S/IN.DAT", "source"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir directory;
    directory.WriteFile("OLD.DAT", "old");
    directory.WriteFile("COPIED.DAT", "was");
    directory.WriteFile("SOURCE.DAT", "source");
    PosixFileSystem posix{directory.Path()};
    FaultInjectingFileSystem files{posix};
    files.SetCrashLoss(c.loss);
    files.CreateFolder("S");
    {
      const FolderSyncsDeferred deferred(files);
      auto created = files.Open("NEW.DAT");
      created->WriteAt(0, "new");
      created->Sync();
      files.Open("OLD.DAT")->WriteAt(0, "OLD");
      files.Remove("OLD.DAT");
      files.Copy("SOURCE.DAT", "COPIED.DAT");
      files.LinkOrCopy("SOURCE.DAT", "LINKED.DAT");
      files.CreateFolder("F");
      files.Copy("SOURCE.DAT", "F/IN.DAT");
      files.Copy("SOURCE.DAT", "S/IN.DAT");
      files.SyncFolder("S");
    }
    files.CrashAtOperation(files.OperationCount() + 1);
    EXPECT_THROW(files.Exists("ANY.DAT"), SimulatedCrash);

    for (const auto& [name, contents] : c.disk) {
      EXPECT_EQ(Contents(directory, name), contents) << name;
    }
    if (c.loss == CrashLoss::kUnsynced) EXPECT_EQ(Contents(directory, "F"), std::nullopt);
  }
}

// A change made durable on return syncs its folder, and so the deferred changes made in it
// before; a folder renamed keeps its own unsynced changes, under its new name.
TEST_F(FaultInjectingFileSystemTest, ADurableChangeSyncsTheDeferredOnesOfItsFolder) {
  files.SetCrashLoss(CrashLoss::kUnsynced);
  {
    const FolderSyncsDeferred deferred(files);
    files.Open("A.DAT");
    files.CreateFolder("P");
    files.Copy("A.DAT", "P/X.DAT");
    { const FolderSyncsDeferred nested(files); }
    // Still deferred after a nested deferral ended: a rename then is not modelled.
    EXPECT_THROW(files.Rename("A.DAT", "B.DAT"), std::logic_error);
  }
  files.Open("B.DAT");
  files.Rename("P", "Q");
  CrashNow();
  EXPECT_EQ(Contents(directory, "A.DAT"), "");
  EXPECT_EQ(Contents(directory, "B.DAT"), "");
  EXPECT_TRUE(directory.Exists("Q"));
  EXPECT_EQ(Contents(directory, "Q/X.DAT"), std::nullopt);
}

// A random loss keeps or loses each unsynced change on its own: every mix of two creations
// occurs.
TEST(FaultInjectingFileSystemDeferredSyncs, ARandomLossKeepsEachChangeOrNot) {
  std::set<std::pair<bool, bool>> seen;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    TempDir directory;
    PosixFileSystem posix{directory.Path()};
    FaultInjectingFileSystem files{posix};
    files.SetCrashLoss(CrashLoss::kRandom, seed);
    const FolderSyncsDeferred deferred(files);
    files.Open("A.DAT");
    files.Open("B.DAT");
    files.CrashAtOperation(files.OperationCount() + 1);
    EXPECT_THROW(files.Exists("ANY.DAT"), SimulatedCrash);
    seen.insert({directory.Exists("A.DAT"), directory.Exists("B.DAT")});
  }
  EXPECT_EQ(seen.size(), 4u);
}

// The crash reaches the writes of file objects already destroyed, the writes of every object
// of a file alike, and a Sync through any of them makes the writes of all durable.
TEST_F(FaultInjectingFileSystemTest, UnsyncedWritesOutliveTheObjectsThatMadeThem) {
  files.SetCrashLoss(CrashLoss::kUnsynced);
  files.Open("LOST.DAT")->WriteAt(0, "lost");
  files.Open("LOST.DAT")->WriteAt(4, " too");
  files.Open("KEPT.DAT")->WriteAt(0, "kept");
  files.Open("KEPT.DAT")->Sync();
  CrashNow();
  EXPECT_EQ(Read("LOST.DAT"), "");
  EXPECT_EQ(Read("KEPT.DAT"), "kept");
}

TEST_F(FaultInjectingFileSystemTest, ASyncThatFailedMakesNothingDurable) {
  files.SetCrashLoss(CrashLoss::kUnsynced);
  auto file = files.Open("A.DAT");
  file->WriteAt(0, "unsynced");
  files.FailOperation(files.OperationCount() + 1, ErrorCode::DeviceIoError);
  EXPECT_EQ(FailureOf([&] { file->Sync(); }), ErrorCode::DeviceIoError);
  CrashNow();
  EXPECT_EQ(Read("A.DAT"), "");
}

// A crash leaves the disk as the new durable state: a recovery may change it directly, and a
// later crash takes back only what was written after the first one.
TEST_F(FaultInjectingFileSystemTest, ASecondCrashTakesBackOnlyWhatFollowedTheFirst) {
  files.SetCrashLoss(CrashLoss::kUnsynced);
  directory.WriteFile("A.DAT", "before");
  files.Open("A.DAT")->WriteAt(0, "first");
  CrashNow();
  EXPECT_EQ(Read("A.DAT"), "before");

  directory.WriteFile("A.DAT", "recovered");
  files.Open("A.DAT")->WriteAt(9, " and more");
  CrashNow();
  EXPECT_EQ(Read("A.DAT"), "recovered");
}

// A random loss keeps the oldest few unsynced writes of a file, the last of them perhaps torn
// to a prefix of its bytes: every such outcome occurs, and nothing else does. The same seed
// gives the same outcome.
TEST_F(FaultInjectingFileSystemTest, ARandomLossKeepsTheOldestUnsyncedWritesPerhapsTorn) {
  const std::vector<std::pair<std::uint64_t, std::string>> writes = {
      {0, "aaaa"}, {4, "bbbb"}, {0, "AA"}};
  const std::set<std::string> possible = {
      "",         "a",        "aa",     "aaa",      // none kept, or the first write torn
      "aaaa",     "aaaab",    "aaaabb", "aaaabbb",  // the first kept, the second torn
      "aaaabbbb", "Aaaabbbb",                       // two kept, the third torn
      "AAaabbbb",                                   // all three kept
  };

  // The outcome of a run with seed, over a file that was empty on disk.
  auto outcomeOf = [&](std::uint32_t seed) {
    directory.WriteFile("A.DAT", "");
    FaultInjectingFileSystem run{disk};
    run.SetCrashLoss(CrashLoss::kRandom, seed);
    auto file = run.Open("A.DAT");
    for (const auto& [offset, bytes] : writes) file->WriteAt(offset, bytes);
    run.CrashAtOperation(run.OperationCount() + 1);
    EXPECT_THROW(file->Sync(), SimulatedCrash);
    return Read("A.DAT");
  };
  std::set<std::string> seen;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    const std::string outcome = outcomeOf(seed);
    EXPECT_TRUE(possible.count(outcome)) << "seed " << seed << ": " << outcome;
    seen.insert(outcome);
  }
  EXPECT_EQ(seen, possible);
  EXPECT_EQ(outcomeOf(7), outcomeOf(7));
}

}  // namespace
}  // namespace duebook
