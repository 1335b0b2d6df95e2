#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "datafiles/FileNames.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/DataFolderLock.h"

namespace duebook {
namespace {

constexpr int kAlreadyRunningStatus = 75;

bool SaysAlreadyRunning(const EmulatedScreen& screen) {
  return screen.Dump().find("Duebook is already running in") != std::string::npos;
}

::testing::AssertionResult EndsAsAlreadyRunning(PtyProgram& second) {
  if (auto shown = second.WaitUntil(SaysAlreadyRunning, "the message of a second run"); !shown) {
    return shown;
  }
  int status = 0;
  if (auto ended = second.WaitForExit(status); !ended) return ended;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != kAlreadyRunningStatus) {
    return ::testing::AssertionFailure() << "wait status " << status;
  }
  return ::testing::AssertionSuccess();
}

std::set<std::string> Entries(const TempDir& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Two starts in one folder: the second names the folder and ends; the first goes on, and a
// start in another folder is not held up.
TEST(DataFolderLockE2eTest, ASecondRunInTheSameFolderEndsWithAMessage) {
  TempDir folder;
  TempDir otherFolder;
  PtyProgram first("mainmenu", folder.Path());
  ASSERT_TRUE(first.WaitForText(19, 20, " 9  QUIT - Exit to DOS"));

  PtyProgram second("paylist", folder.Path());
  ASSERT_TRUE(EndsAsAlreadyRunning(second)) << second.Dump();
  EXPECT_NE(second.Screen().Dump().find(std::filesystem::canonical(folder.Path()).string()),
            std::string::npos)
      << "the folder is not named" << second.Dump();

  PtyProgram elsewhere("mainmenu", otherFolder.Path());
  EXPECT_TRUE(elsewhere.WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
  first.Type("9");  // the first run still takes keys
  EXPECT_TRUE(first.WaitForText(13, 22, "Do you REALLY want to quit NOW (Y/N)?"));
}

// The lock held by another process (this test): the binary opens no data file at all.
TEST(DataFolderLockE2eTest, ARefusedRunOpensNoDataFile) {
  TempDir folder;
  {
    const DataFolderLock held(folder.Path(), filenames::kDataFolderLock);
    ASSERT_TRUE(held.Held());
    PtyProgram refused("mainmenu", folder.Path());
    ASSERT_TRUE(EndsAsAlreadyRunning(refused)) << refused.Dump();
    EXPECT_EQ(Entries(folder), std::set<std::string>{filenames::kDataFolderLock});
  }
  PtyProgram afterwards("mainmenu", folder.Path());
  EXPECT_TRUE(afterwards.WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
}

// A run killed outright leaves its lock file, which never blocks the next start.
TEST(DataFolderLockE2eTest, AKilledRunNeverBlocksTheNextStart) {
  TempDir folder;
  {
    PtyProgram killed("mainmenu", folder.Path());
    ASSERT_TRUE(killed.WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
    killed.Signal(SIGKILL);
    int status = 0;
    ASSERT_TRUE(killed.WaitForExit(status));
  }
  EXPECT_TRUE(folder.Exists(filenames::kDataFolderLock));
  PtyProgram next("mainmenu", folder.Path());
  EXPECT_TRUE(next.WaitForText(19, 20, " 9  QUIT - Exit to DOS")) << next.Dump();
}

}  // namespace
}  // namespace duebook
