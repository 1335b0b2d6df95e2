/*
 * Runs the restore command against a real temporary folder and checks its exit status, its two
 * output streams and the files left behind. The fixture makes two backups with a fixed clock and
 * then empties two data files, so bytes put back can be told from bytes left alone. Each test goes
 * through Run, which captures both streams. Together the tests cover the listing, a successful
 * restore, refused arguments and a folder locked by another holder.
 */
#include "app/RestoreCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ExitStatus.h"
#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

struct CommandRun {
  int status;
  std::string out, err;
};

// A data folder with a backup of the erase at 09:00:00 and one of a pack at 10:30:00, the data
// files changed since.
class RestoreCommandTest : public ::testing::Test {
 protected:
  // The order matters: each backup copies the files as they stand at that moment. The 09:00 one
  // holds two 'p' and one 'v' record, the 10:30 one three 'w' records, and the live PAY.DAT and
  // VEND.DAT end up empty.
  RestoreCommandTest() {
    directory.WriteFile("PAY.DAT", std::string(2 * PayableRecord::kLength, 'p'));
    directory.WriteFile("VEND.DAT", std::string(VendorRecord::kLength, 'v'));
    directory.WriteFile("CHECKHST.DAT", "");
    clock.date = "12-23-2026";
    clock.time = "09:00:00";
    MakeBackup(files, clock, kEraseDatafilesBackup, {"PAY.DAT", "VEND.DAT", "CHECKHST.DAT"});
    directory.WriteFile("VEND.DAT", std::string(3 * VendorRecord::kLength, 'w'));
    clock.time = "10:30:00";
    MakeBackup(files, clock, kPackVendorFileBackup, {"VEND.DAT"});
    directory.WriteFile("PAY.DAT", "");
    directory.WriteFile("VEND.DAT", "");
  }

  CommandRun Run(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunRestoreCommand(arguments, directory.Path(), out, err);
    return {status, out.str(), err.str()};
  }

  // Declared before files, whose initializer calls directory.Path(); members are built in
  // declaration order.
  TempDir directory;
  PosixFileSystem files{directory.Path()};
  FixedClock clock;
};

TEST_F(RestoreCommandTest, ListsTheBackupsNewestFirst) {
  const CommandRun run = Run({});
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_EQ(run.err, "");
  // The counts come from the backups, not the live files: PAY.DAT is empty by now yet shows 2
  // records. A count of one takes the singular.
  EXPECT_EQ(run.out, "Backups in " + directory.Path() + "/backups, newest first:\n"
                     "\n"
                     "2026-12-23_103000_pack-vendor-file\n"
                     "    pack-vendor-file, made 2026-12-23 10:30:00\n"
                     "    VEND.DAT      3 records\n"
                     "\n"
                     "2026-12-23_090000_erase-datafiles\n"
                     "    erase-datafiles, made 2026-12-23 09:00:00\n"
                     "    PAY.DAT       2 records\n"
                     "    VEND.DAT      1 record\n"
                     "    CHECKHST.DAT  0 records\n");

  // Run is bound to the fixture's folder, so the empty folder needs a direct call.
  TempDir empty;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunRestoreCommand({}, empty.Path(), out, err), kExitDone);
  EXPECT_EQ(out.str(), "No backups in " + empty.Path() + "/backups.\n");
}

TEST_F(RestoreCommandTest, PutsTheNamedBackupBackByteForByte) {
  const CommandRun run = Run({"2026-12-23_090000_erase-datafiles"});
  EXPECT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), std::string(2 * PayableRecord::kLength, 'p'));
  // One 'v' record proves the named backup was used, since the newer one holds three 'w' records.
  EXPECT_EQ(directory.ReadFile("VEND.DAT"), std::string(VendorRecord::kLength, 'v'));
  EXPECT_EQ(directory.ReadFile("CHECKHST.DAT"), "");
  EXPECT_NE(run.out.find("Restored from 2026-12-23_090000_erase-datafiles: PAY.DAT (2 records), "
                         "VEND.DAT (1 record), CHECKHST.DAT (0 records).\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("The files it replaced are kept in backups/"), std::string::npos);
  // The restore's own backup is listed, newest, with the files as they stood.
  const CommandRun listed = Run({});
  EXPECT_NE(listed.out.find(", newest first:\n\n"), std::string::npos);
  // The search starts after the timestamp, because the fixture's clock is not passed to the
  // command and the time cannot be predicted.
  const std::size_t first = listed.out.find("_restore\n    restore, made ");
  EXPECT_NE(first, std::string::npos) << listed.out;
  EXPECT_LT(first, listed.out.find("_pack-vendor-file"));
}

TEST_F(RestoreCommandTest, RefusesAndChangesNothing) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"2026-12-23_090000_consolidation"},
       kExitFailed,
       "duebook restore: no whole backup named 2026-12-23_090000_consolidation; nothing "
       "restored. 'duebook restore' lists the backups.\n"},
      {{"a", "b"},
       kExitUsage,
       "usage: duebook restore [BACKUP] [--data DIR]  (no BACKUP: the list of the backups)\n"},
  };
  for (const Case& c : cases) {
    // front() needs at least one argument in every case.
    SCOPED_TRACE(c.arguments.front());
    const CommandRun run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(directory.ReadFile("PAY.DAT"), "");
    // Still the fixture's two: a refused restore must not leave a backup of its own.
    EXPECT_EQ(files.ListFolder("backups").size(), 2u);
  }
}

// The lock held on another open file of the lock, as another process holds it.
TEST_F(RestoreCommandTest, RefusesWhileARunHoldsTheFolderButStillLists) {
  const DataFolderLock held(directory.Path(), filenames::kDataFolderLock);
  // Stops here if the lock was not obtained, as the restore below would then meet no holder. The
  // lock lasts until held goes out of scope.
  ASSERT_TRUE(held.Held());
  const CommandRun run = Run({"2026-12-23_090000_erase-datafiles"});
  EXPECT_EQ(run.status, kExitBusyFolder);
  EXPECT_NE(run.err.find("Duebook is running in " + directory.Path()), std::string::npos)
      << run.err;
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), "");
  // The list needs no lock.
  EXPECT_EQ(Run({}).status, kExitDone);
}

}  // namespace
}  // namespace duebook
