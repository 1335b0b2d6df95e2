#include "datafiles/RestoreBackup.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "datafiles/EraseBackup.h"
#include "datafiles/LeftoverCopies.h"
#include "datafiles/Records.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/Interruptions.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

using FileBytes = std::map<std::string, std::string>;

// count records of length, each filled with its own letter after first, so that a record lost,
// doubled or moved shows.
std::string Records(std::size_t length, int count, char first) {
  std::string bytes;
  for (int n = 0; n < count; ++n) bytes += std::string(length, static_cast<char>(first + n));
  return bytes;
}

// The data files as the backup kept them at 09:00:00, and as they stand since.
const FileBytes kBackedUp = {{"PAY.DAT", Records(PayableRecord::kLength, 2, 'a')},
                             {"VEND.DAT", Records(VendorRecord::kLength, 1, 'k')},
                             {"CHECKHST.DAT", Records(HistoryRecord::kLength, 3, 'p')}};
const FileBytes kCurrent = {{"PAY.DAT", Records(PayableRecord::kLength, 4, 'A')},
                            {"VEND.DAT", ""},
                            {"CHECKHST.DAT", Records(HistoryRecord::kLength, 5, 'K')}};
constexpr const char* kBackup = "2026-12-23_090000_erase-datafiles";
constexpr const char* kRestoreMade = "backups/2026-12-23_151204_restore";

// A data folder with one backup of the erase's three files, made at 09:00:00, and the files
// changed since; the clock stands at 15:12:04.
struct BackedUpFolder {
  BackedUpFolder() {
    Put(kBackedUp);
    clock.date = "12-23-2026";
    clock.time = "09:00:00";
    std::vector<std::string> names;
    for (const auto& entry : kBackedUp) names.push_back(entry.first);
    MakeBackup(disk, clock, kEraseDatafilesBackup, names);
    Put(kCurrent);
    clock.time = "15:12:04";
  }

  void Put(const FileBytes& contents) const {
    for (const auto& [name, bytes] : contents) directory.WriteFile(name, bytes);
  }

  // The bytes of the data files named in like, read from folder ("" for the data folder).
  FileBytes Read(const FileBytes& like, const std::string& folder = "") const {
    FileBytes read;
    for (const auto& entry : like) {
      const std::string path = folder.empty() ? entry.first : folder + "/" + entry.first;
      read[entry.first] = directory.Exists(path) ? directory.ReadFile(path) : "(missing)";
    }
    return read;
  }

  TempDir directory;
  PosixFileSystem disk{directory.Path()};
  FaultInjectingFileSystem files{disk};
  FixedClock clock;
};

class RestoreTest : public ::testing::Test, protected BackedUpFolder {};

TEST_F(RestoreTest, ListsTheWholeBackupsNewestFirstWithTheirRecordCounts) {
  clock.time = "11:00:00";
  MakeBackup(disk, clock, kPackVendorFileBackup, {"VEND.DAT"});
  clock.time = "12:00:00";
  MakeBackup(disk, clock, kConsolidationBackup, {"PAY.DAT", "CHECKHST.DAT"});
  MakeBackup(disk, clock, kConsolidationBackup, {"PAY.DAT", "CHECKHST.DAT"});
  // Neither an unfinished backup nor a folder of another naming is one.
  disk.CreateFolder("backups/2026-12-23_130000_consolidation.partial");
  disk.CreateFolder("backups/old copies");
  directory.WriteFile("backups/2026-12-23_090000_erase-datafiles/NOTES.TXT", "mine");

  const std::vector<WholeBackup> backups = ListWholeBackups(files);
  std::vector<std::string> names;
  for (const WholeBackup& backup : backups) names.push_back(backup.name);
  EXPECT_EQ(names, (std::vector<std::string>{"2026-12-23_120000_consolidation-2",
                                             "2026-12-23_120000_consolidation",
                                             "2026-12-23_110000_pack-vendor-file", kBackup}));
  ASSERT_EQ(backups.size(), 4u);
  EXPECT_EQ(backups[0].operation, "consolidation");
  EXPECT_EQ(backups[0].madeAt, "2026-12-23 12:00:00");
  ASSERT_EQ(backups[0].files.size(), 2u);
  EXPECT_EQ(backups[0].files[0].name, "PAY.DAT");
  EXPECT_EQ(backups[0].files[0].records, 4);
  EXPECT_EQ(backups[0].files[1].name, "CHECKHST.DAT");
  EXPECT_EQ(backups[0].files[1].records, 5);
  EXPECT_EQ(backups[2].operation, "pack-vendor-file");
  ASSERT_EQ(backups[2].files.size(), 1u);
  EXPECT_EQ(backups[2].files[0].records, 0);
  const WholeBackup& erase = backups[3];
  EXPECT_EQ(erase.operation, "erase-datafiles");
  EXPECT_EQ(erase.madeAt, "2026-12-23 09:00:00");
  ASSERT_EQ(erase.files.size(), 3u);
  EXPECT_EQ(erase.files[0].name, "PAY.DAT");
  EXPECT_EQ(erase.files[0].recordLength, PayableRecord::kLength);
  EXPECT_EQ(erase.files[0].records, 2);
  EXPECT_EQ(erase.files[1].name, "VEND.DAT");
  EXPECT_EQ(erase.files[1].records, 1);
  EXPECT_EQ(erase.files[2].name, "CHECKHST.DAT");
  EXPECT_EQ(erase.files[2].records, 3);

  TempDir empty;
  PosixFileSystem none(empty.Path());
  EXPECT_TRUE(ListWholeBackups(none).empty());
}

TEST_F(RestoreTest, GivesBackTheFilesByteForByteAfterBackingUpThoseItReplaces) {
  const Restored restored = RestoreBackup(files, clock, kBackup);
  EXPECT_EQ(restored.backup.name, kBackup);
  EXPECT_EQ(restored.replacedBackup, kRestoreMade);
  EXPECT_EQ(Read(kBackedUp), kBackedUp);
  EXPECT_EQ(Read(kBackedUp, std::string("backups/") + kBackup), kBackedUp) << "backup changed";
  EXPECT_EQ(Read(kCurrent, kRestoreMade), kCurrent);
  EXPECT_FALSE(directory.Exists("PAY.DAT.copying"));

  // The restore is undone by restoring its own backup.
  RestoreBackup(files, clock, "2026-12-23_151204_restore");
  EXPECT_EQ(Read(kCurrent), kCurrent);
}

// Ten restores' backups stand: putting back the oldest of them makes an eleventh, and the one
// being put back stays beside the newest ten instead of being taken away first.
TEST_F(RestoreTest, TheOldestRestoreBackupCanStillBePutBack) {
  for (int n = 0; n < static_cast<int>(kBackupsKept); ++n) RestoreBackup(files, clock, kBackup);
  const std::string oldest = "2026-12-23_151204_restore";
  ASSERT_EQ(Read(kCurrent, "backups/" + oldest), kCurrent);
  RestoreBackup(files, clock, oldest);
  EXPECT_EQ(Read(kCurrent), kCurrent);
  EXPECT_TRUE(directory.Exists("backups/" + oldest));
  EXPECT_EQ(disk.ListFolder("backups").size(), 1 + kBackupsKept + 1);
}

// Only a whole backup is put back, and not while a run cut short waits for a program start to
// finish it over the files; a refusal changes nothing.
TEST_F(RestoreTest, RefusesWhatIsNoWholeBackupAndARunLeftUnfinished) {
  disk.CreateFolder("backups/2026-12-23_100000_consolidation.partial");
  disk.Copy("PAY.DAT", "backups/2026-12-23_100000_consolidation.partial/PAY.DAT");
  struct Case {
    const char* name;
    std::string backup;
    const char* journal;
  };
  const Case cases[] = {
      {"no such backup", "2026-12-23_090000_pack-vendor-file", nullptr},
      {"an unfinished one", "2026-12-23_100000_consolidation.partial", nullptr},
      {"a path out of backups/", std::string("../backups/") + kBackup, nullptr},
      {"the consolidation's journal", kBackup, "CONSOLID.JNL"},
      {"the rewrite journal", kBackup, "REWRITE.JNL"},
      {"the check run's journal", kBackup, "CHECKRUN.JNL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.journal) directory.WriteFile(c.journal, "journal");
    EXPECT_THROW(RestoreBackup(files, clock, c.backup), RestoreRefused);
    EXPECT_EQ(Read(kCurrent), kCurrent);
    EXPECT_FALSE(directory.Exists(kRestoreMade));
    if (c.journal) disk.Remove(c.journal);
  }
}

// A power loss or a full disk at any file operation of a restore leaves, once the next start
// has tidied up, each data file whole, as it was or as restored, the backup put back as it
// was, and the backup of the replaced files whole or none, there whenever a file was replaced.
// A restore run again then finishes the job.
TEST(RestoreCrashTest, EveryInterruptionLeavesEachFileOldOrRestored) {
  long operations = 0;
  {
    BackedUpFolder reference;
    const long before = reference.files.OperationCount();
    RestoreBackup(reference.files, reference.clock, kBackup);
    operations = reference.files.OperationCount() - before;
  }
  ASSERT_GT(operations, 10);
  std::vector<Interruption> interruptions(std::begin(kCrashes), std::end(kCrashes));
  interruptions.push_back(kDiskFullInterruption);
  for (const Interruption& how : interruptions) {
    SCOPED_TRACE(how.name);
    int untouched = 0;
    int restored = 0;
    for (long k = 1; k <= operations + 1; ++k) {
      SCOPED_TRACE("stopped at operation " + std::to_string(k));
      BackedUpFolder folder;
      EXPECT_TRUE(RunStoppedAt(folder.files, k, how,
                               [&] { RestoreBackup(folder.files, folder.clock, kBackup); }));
      RemoveLeftoverCopies(folder.disk);

      const FileBytes now = folder.Read(kCurrent);
      for (const auto& [name, bytes] : now) {
        EXPECT_TRUE(bytes == kCurrent.at(name) || bytes == kBackedUp.at(name)) << name;
      }
      EXPECT_EQ(folder.Read(kBackedUp, std::string("backups/") + kBackup), kBackedUp);
      const bool backedUp = folder.directory.Exists(kRestoreMade);
      if (backedUp) {
        EXPECT_EQ(folder.Read(kCurrent, kRestoreMade), kCurrent);
      }
      if (now != kCurrent) {
        EXPECT_TRUE(backedUp) << "a file replaced with no backup";
      }
      EXPECT_FALSE(folder.directory.Exists("PAY.DAT.copying"));
      untouched += now == kCurrent;
      restored += now == kBackedUp;

      ASSERT_NO_THROW(RestoreBackup(folder.disk, folder.clock, kBackup));
      EXPECT_EQ(folder.Read(kBackedUp), kBackedUp) << "the restore run again";
    }
    EXPECT_GT(untouched, 0);
    EXPECT_GT(restored, 0);
  }
}

}  // namespace
}  // namespace duebook
