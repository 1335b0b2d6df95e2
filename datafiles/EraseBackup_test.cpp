#include "datafiles/EraseBackup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/Interruptions.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

const std::vector<std::string> kErased = {"PAY.DAT", "VEND.DAT", "CHECKHST.DAT"};

class EraseBackupTest : public ::testing::Test {
 protected:
  EraseBackupTest() {
    directory.WriteFile("PAY.DAT", std::string(906, 'p'));
    directory.WriteFile("VEND.DAT", std::string(180, 'v'));
    clock.date = "12-23-2026";
    clock.time = "15:12:04";
  }

  std::string BackUp(std::string_view operation = kEraseDatafilesBackup) {
    return MakeBackup(files, clock, operation, kErased);
  }

  // The backup folders, sorted by name.
  std::vector<std::string> Backups() {
    std::vector<std::string> names = disk.ListFolder("backups");
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir directory;
  PosixFileSystem disk{directory.Path()};
  FaultInjectingFileSystem files{disk};
  FixedClock clock;
};

TEST_F(EraseBackupTest, TheFilesAreCopiedIntoAFolderNamedByTheClockAndTheOperation) {
  EXPECT_EQ(BackUp(), "backups/2026-12-23_151204_erase-datafiles");
  std::vector<std::string> copied = disk.ListFolder("backups/2026-12-23_151204_erase-datafiles");
  std::sort(copied.begin(), copied.end());
  // CHECKHST.DAT does not exist: there is nothing of it to keep.
  EXPECT_EQ(copied, (std::vector<std::string>{"PAY.DAT", "VEND.DAT"}));
  EXPECT_EQ(directory.ReadFile("backups/2026-12-23_151204_erase-datafiles/PAY.DAT"),
            std::string(906, 'p'));
  EXPECT_EQ(directory.ReadFile("backups/2026-12-23_151204_erase-datafiles/VEND.DAT"),
            std::string(180, 'v'));
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), std::string(906, 'p')) << "the original was touched";
}

// Twelve backups in one second: numbered after the first, and only the newest ten stay, in
// the order they were made (-10 is newer than -9, though it sorts before it as text).
TEST_F(EraseBackupTest, TheNewestTenOfEachOperationStay) {
  const std::string stamp = "2026-12-23_151204_erase-datafiles";
  EXPECT_EQ(BackUp(kEraseVendorFileBackup), "backups/2026-12-23_151204_erase-vendor-file");
  clock.time = "09:00:00";
  EXPECT_EQ(BackUp(), "backups/2026-12-23_090000_erase-datafiles");
  clock.time = "15:12:04";
  std::vector<std::string> made;
  for (int i = 0; i < 11; ++i) made.push_back(BackUp());
  EXPECT_EQ(made.front(), "backups/" + stamp);
  EXPECT_EQ(made[1], "backups/" + stamp + "-2");
  EXPECT_EQ(made.back(), "backups/" + stamp + "-11");

  // The 09:00 one and the first of 15:12:04 went; the other operation's one stays.
  std::vector<std::string> expected = {"2026-12-23_151204_erase-vendor-file"};
  for (int n = 2; n <= 11; ++n) expected.push_back(stamp + "-" + std::to_string(n));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Backups(), expected);
}

// Folders in backups/ that the system did not make, named like its own but for their ending,
// are never counted among the ten, and so stay: a number too large to be one of ours too.
TEST_F(EraseBackupTest, FoldersOfAnotherMakeAreLeftAlone) {
  const std::vector<std::string> foreign = {
      "2026-12-23_151204_erase-datafiles-99999999999", "2026-12-23_151204_erase-datafiles-",
      "2026-12-23_151204_erase-datafiles-2a", "2026-12-23_151204_erase-datafiles--2",
      "2026-12-23_151204_erase-datafiles.old"};
  for (const std::string& folder : foreign) {
    std::filesystem::create_directories(directory.PathOf("backups/" + folder));
  }
  std::vector<std::string> made;
  for (int i = 0; i < 11; ++i) made.push_back(BackUp());
  EXPECT_EQ(made.back(), "backups/2026-12-23_151204_erase-datafiles-11");
  std::vector<std::string> expected = foreign;
  for (int n = 2; n <= 11; ++n) {
    expected.push_back("2026-12-23_151204_erase-datafiles-" + std::to_string(n));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Backups(), expected);
}

// Every operation of a backup failing in turn, as on a full disk: the failure reaches the
// caller, and backups/ never holds a folder that is not a whole copy.
TEST_F(EraseBackupTest, AFailureAnywhereLeavesNoHalfMadeBackup) {
  long operations = 0;
  {
    TempDir reference;
    reference.WriteFile("PAY.DAT", directory.ReadFile("PAY.DAT"));
    reference.WriteFile("VEND.DAT", directory.ReadFile("VEND.DAT"));
    PosixFileSystem referenceDisk{reference.Path()};
    FaultInjectingFileSystem counted{referenceDisk};
    MakeBackup(counted, clock, kEraseDatafilesBackup, kErased);
    operations = counted.OperationCount();
  }
  ASSERT_GT(operations, 4);
  for (long k = 1; k <= operations; ++k) {
    std::filesystem::remove_all(directory.PathOf("backups"));
    FaultInjectingFileSystem failing{disk};
    failing.FailOperation(k, ErrorCode::DiskFull);
    EXPECT_THROW(MakeBackup(failing, clock, kEraseDatafilesBackup, kErased), PlatformError)
        << "operation " << k;
    for (const std::string& folder : Backups()) {
      for (const char* name : {"PAY.DAT", "VEND.DAT"}) {
        EXPECT_EQ(directory.ReadFile("backups/" + folder + "/" + name), directory.ReadFile(name))
            << "operation " << k << ": " << folder << " holds a part of " << name;
      }
    }
  }
}

// A file that the operation replaces whole is kept by a second name of its data, not copied;
// a failure anywhere leaves it sharing its data with a whole backup only.
TEST_F(EraseBackupTest, AFileReplacedWholeIsKeptWithoutACopy) {
  const std::string made =
      MakeBackup(disk, clock, kConsolidationBackup, {"VEND.DAT"}, {}, {"PAY.DAT", "CHECKHST.DAT"});
  std::vector<std::string> kept = disk.ListFolder(made);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"PAY.DAT", "VEND.DAT"}));
  EXPECT_EQ(directory.ReadFile(made + "/PAY.DAT"), std::string(906, 'p'));
  EXPECT_TRUE(disk.SharesData("PAY.DAT"));
  EXPECT_FALSE(disk.SharesData("VEND.DAT"));

  for (long k = 1;; ++k) {
    std::filesystem::remove_all(directory.PathOf("backups"));
    FaultInjectingFileSystem failing{disk};
    failing.FailOperation(k, ErrorCode::DiskFull);
    try {
      MakeBackup(failing, clock, kConsolidationBackup, {"VEND.DAT"}, {}, {"PAY.DAT"});
      break;
    } catch (const PlatformError&) {
    }
    const bool whole = !Backups().empty() && Backups().front().find(".partial") == std::string::npos;
    EXPECT_EQ(disk.SharesData("PAY.DAT"), whole) << "operation " << k;
  }
}

// An operation that did not replace the file it backed up by a link takes that backup away,
// and only that one: it holds what the file holds, and no room on the disk is needed for it. A
// second name of the file's data outside the backups is the user's and stays.
TEST_F(EraseBackupTest, ABackupSharingTheDataOfAFileNotReplacedIsWithdrawn) {
  const std::string copied = MakeBackup(disk, clock, kEraseDatafilesBackup, {"VEND.DAT"});
  clock.time = "15:13:00";
  const std::string linked =
      MakeBackup(disk, clock, kConsolidationBackup, {"VEND.DAT"}, {}, {"PAY.DAT"});
  ASSERT_TRUE(disk.SharesData(linked + "/PAY.DAT"));

  WithdrawBackupsSharingData(disk, "PAY.DAT");
  EXPECT_EQ(Backups(), (std::vector<std::string>{copied.substr(copied.find('/') + 1)}));
  EXPECT_FALSE(disk.SharesData("PAY.DAT"));
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), std::string(906, 'p'));

  WithdrawBackupsSharingData(disk, "PAY.DAT");
  WithdrawBackupsSharingData(disk, "CHECKHST.DAT");  // no such file: nothing to do
  EXPECT_EQ(Backups().size(), 1u);

  disk.LinkOrCopy("VEND.DAT", "MYCOPY.DAT");
  WithdrawBackupsSharingData(disk, "VEND.DAT");
  EXPECT_TRUE(disk.SharesData("VEND.DAT"));
  EXPECT_EQ(Backups().size(), 1u);

  std::filesystem::remove_all(directory.PathOf("backups"));
  WithdrawBackupsSharingData(disk, "VEND.DAT");  // and without a backups folder at all
  EXPECT_TRUE(disk.SharesData("VEND.DAT"));
}

// A power loss anywhere in a backup that also takes the oldest one away leaves, once the
// unfinished folders are removed, whole backups only: the ten before, the new one beside them
// or in place of the oldest.
TEST_F(EraseBackupTest, EveryCrashLeavesWholeBackupsOnly) {
  std::vector<std::string> older;
  for (int second = 10; second < 20; ++second) {
    clock.time = "15:12:" + std::to_string(second);
    older.push_back(BackUp());
  }
  clock.time = "15:13:00";
  TempDir start;
  std::filesystem::copy(directory.PathOf("backups"), start.PathOf("backups"),
                        std::filesystem::copy_options::recursive);
  long operations = 0;
  {
    FaultInjectingFileSystem counted{disk};
    const std::string made = MakeBackup(counted, clock, kEraseDatafilesBackup, kErased);
    operations = counted.OperationCount();
    ASSERT_EQ(made, "backups/2026-12-23_151300_erase-datafiles");
  }
  std::vector<std::string> newer(older.begin() + 1, older.end());
  newer.push_back("backups/2026-12-23_151300_erase-datafiles");
  for (const Interruption& how : kCrashes) {
    SCOPED_TRACE(how.name);
    for (long k = 1; k <= operations + 1; ++k) {
      std::filesystem::remove_all(directory.PathOf("backups"));
      std::filesystem::copy(start.PathOf("backups"), directory.PathOf("backups"),
                            std::filesystem::copy_options::recursive);
      FaultInjectingFileSystem crashed{disk};
      EXPECT_TRUE(RunStoppedAt(crashed, k, how, [&] {
        MakeBackup(crashed, clock, kEraseDatafilesBackup, kErased);
      })) << k;
      RemoveUnfinishedBackups(disk);

      std::vector<std::string> found;
      for (const std::string& folder : Backups()) found.push_back("backups/" + folder);
      std::vector<std::string> withNew = older;
      withNew.push_back(newer.back());
      EXPECT_TRUE(found == older || found == withNew || found == newer)
          << "crash at operation " << k << ": " << found.size() << " folders";
      for (const std::string& folder : found) {
        std::vector<std::string> copied = disk.ListFolder(folder);
        std::sort(copied.begin(), copied.end());
        EXPECT_EQ(copied, (std::vector<std::string>{"PAY.DAT", "VEND.DAT"})) << folder << " " << k;
        for (const std::string& name : copied) {
          EXPECT_EQ(directory.ReadFile(folder + "/" + name), directory.ReadFile(name))
              << folder << " " << k;
        }
      }
    }
  }
}

// Only the folders that the system's own naming marks unfinished are taken away.
TEST_F(EraseBackupTest, OnlyUnfinishedBackupsOfTheSystemsNamingAreRemoved) {
  const struct {
    const char* folder;
    bool removed;
  } cases[] = {
      {"2026-12-23_151204_erase-datafiles.partial", true},
      {"2026-12-23_151204_erase-vendor-file-12.partial", true},
      {"2026-12-23_151204_restore.partial", true},
      {"2026-12-23_151204_erase-datafiles", false},
      {"2026-12-23_151204_.partial", false},
      {"2026-12-23_1512_erase-datafiles.partial", false},
      {"2026-12-23_151204_Erase-Datafiles.partial", false},
      {"2026-12-23 151204_erase-datafiles.partial", false},
      {"old stuff.partial", false},
      {"2026-12-23_151204_erase-datafiles.partial.mine", false},
  };
  for (const auto& c : cases) {
    std::filesystem::create_directories(directory.PathOf(std::string("backups/") + c.folder));
    directory.WriteFile(std::string("backups/") + c.folder + "/PAY.DAT", "p");
  }
  RemoveUnfinishedBackups(files);
  for (const auto& c : cases) {
    EXPECT_NE(directory.Exists(std::string("backups/") + c.folder), c.removed) << c.folder;
  }
}

// A start must not end in its error trap over a "backups" that is no folder: the erases,
// which need one, say why they cannot make a backup.
TEST_F(EraseBackupTest, ABackupsThatIsNoFolderHoldsNothingToRemove) {
  directory.WriteFile("backups", "not a folder");
  EXPECT_NO_THROW(RemoveUnfinishedBackups(files));
  EXPECT_EQ(directory.ReadFile("backups"), "not a folder");
  EXPECT_THROW(BackUp(), PlatformError);
}

TEST(BackupFailedMessageTest, SaysWhyAndWhatWasNotDone) {
  EXPECT_EQ(BackupFailedMessage(PlatformError(ErrorCode::DiskFull, "full"), "nothing erased"),
            "No backup made: error 61 - nothing erased");
}

}  // namespace
}  // namespace duebook
