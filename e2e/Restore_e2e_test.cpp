// "duebook restore" against a real run of the programs: refused while the run holds the data
// folder, done once it has ended.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "datafiles/EraseBackup.h"
#include "datafiles/Records.h"
#include "e2e/PipedRun.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

// The exit status expected of a restore that finds a program running in the folder; once the
// program has ended, 0 is expected.
constexpr int kBusyFolderStatus = 75;

TEST(RestoreE2eTest, RefusedWhileAProgramRunsInTheFolderAndDoneAfterwards) {
  TempDir folder;
  // Two whole records' worth of bytes, which is why the listing at the end must report "2 records"
  // for VEND.DAT.
  const std::string backedUp(2 * VendorRecord::kLength, 'v');
  folder.WriteFile("VEND.DAT", backedUp);
  {
    PosixFileSystem files(folder.Path());
    FixedClock clock;
    MakeBackup(files, clock, kPackVendorFileBackup, {"VEND.DAT"});
  }
  // Emptied after the backup, so the file's content tells whether a restore took place: empty
  // after the refusal, two records after the success.
  folder.WriteFile("VEND.DAT", "");
  // The backup's name joins the fixed clock's date and time to the name of the task it was made
  // for.
  const std::string name = "1990-03-15_140509_pack-vendor-file";

  PtyProgram menu("mainmenu", folder.Path());
  // The menu must be on screen before restore is tried; otherwise the command could run before the
  // program holds the folder.
  ASSERT_TRUE(menu.WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
  const PipedRun refused = RunPiped({"restore", name, "--data", folder.Path()}, folder.Path());
  EXPECT_EQ(refused.ExitStatus(), kBusyFolderStatus) << refused.err;
  EXPECT_NE(refused.err.find("Duebook is running in " + folder.Path()), std::string::npos)
      << refused.err;
  EXPECT_EQ(folder.ReadFile("VEND.DAT"), "");

  menu.Type("9");
  ASSERT_TRUE(menu.WaitForText(13, 22, "Do you REALLY want to quit NOW (Y/N)?"));
  menu.Type("Y");
  int status = 0;
  // Waits for the process itself to end, as the folder may still be held while the quit is under
  // way.
  ASSERT_TRUE(menu.WaitForExit(status));

  const PipedRun done = RunPiped({"restore", name, "--data", folder.Path()}, folder.Path());
  EXPECT_EQ(done.ExitStatus(), 0) << done.err;
  EXPECT_EQ(folder.ReadFile("VEND.DAT"), backedUp);
  const PipedRun listed = RunPiped({"restore", "--data", folder.Path()}, folder.Path());
  EXPECT_EQ(listed.ExitStatus(), 0) << listed.err;
  EXPECT_NE(listed.out.find(name + "\n    pack-vendor-file, made 1990-03-15 14:05:09\n"
                                   "    VEND.DAT      2 records\n"),
            std::string::npos)
      << listed.out;
  // The successful restore leaves a backup entry of its own. Its time is left unchecked, since the
  // command runs as a separate process without the test's fixed clock.
  EXPECT_NE(listed.out.find("_restore\n    restore, made "), std::string::npos) << listed.out;
}

}  // namespace
}  // namespace duebook
