#include "datafiles/EraseBackup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/FaultInjectingFileSystem.h"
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
    return BackUpBeforeErase(files, clock, operation, kErased);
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
    BackUpBeforeErase(counted, clock, kEraseDatafilesBackup, kErased);
    operations = counted.OperationCount();
  }
  ASSERT_GT(operations, 4);
  for (long k = 1; k <= operations; ++k) {
    std::filesystem::remove_all(directory.PathOf("backups"));
    FaultInjectingFileSystem failing{disk};
    failing.FailOperation(k, ErrorCode::DiskFull);
    EXPECT_THROW(BackUpBeforeErase(failing, clock, kEraseDatafilesBackup, kErased), PlatformError)
        << "operation " << k;
    for (const std::string& folder : Backups()) {
      for (const char* name : {"PAY.DAT", "VEND.DAT"}) {
        EXPECT_EQ(directory.ReadFile("backups/" + folder + "/" + name), directory.ReadFile(name))
            << "operation " << k << ": " << folder << " holds a part of " << name;
      }
    }
  }
}

TEST(BackupFailedMessageTest, SaysWhyAndThatNothingWasErased) {
  EXPECT_EQ(BackupFailedMessage(PlatformError(ErrorCode::DiskFull, "full")),
            "No backup made: error 61 - nothing erased");
}

}  // namespace
}  // namespace duebook
