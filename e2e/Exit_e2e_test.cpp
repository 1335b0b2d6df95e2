#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "datafiles/testing/SampleRecords.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

using namespace std::chrono_literals;

// mainmenu started on a fresh terminal and showing its menu.
class MainMenuExit : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_.WriteFile("CONFIG.DAT", SampleConfig("YES", "NO ").Pack());
    program_ = std::make_unique<PtyProgram>("mainmenu", directory_.Path());
    ASSERT_TRUE(program_->WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
  }

  // The user's terminal is as it was: settings, main screen, cursor.
  void ExpectTerminalGivenBack() {
    EXPECT_TRUE(program_->WaitForSettingsRestored());
    EXPECT_FALSE(program_->Screen().AlternateScreen()) << "still on the alternate screen";
    EXPECT_TRUE(program_->Screen().CursorVisible()) << "the cursor is still hidden";
  }

  TempDir directory_;
  std::unique_ptr<PtyProgram> program_;
};

TEST_F(MainMenuExit, QuitShowsTheFarewellPausesAndGivesTheTerminalBack) {
  program_->Type("9");
  ASSERT_TRUE(program_->WaitForText(13, 22, "Do you REALLY want to quit NOW (Y/N)?"));
  program_->Type("Y");
  ASSERT_TRUE(program_->WaitForText(13, 22, "******Thanks for using Duebook******"));
  const auto shown = std::chrono::steady_clock::now();

  int status = 0;
  ASSERT_TRUE(program_->WaitForExit(status));
  EXPECT_GE(std::chrono::steady_clock::now() - shown, 1s) << "the farewell was not left standing";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  ExpectTerminalGivenBack();
}

TEST_F(MainMenuExit, KilledProgramStillGivesTheTerminalBack) {
  program_->Signal(SIGKILL);
  int status = 0;
  ASSERT_TRUE(program_->WaitForExit(status));
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "wait status " << status;
  ExpectTerminalGivenBack();
}

// Asked to end, the program ends by itself at its key wait, with the status 128 + signal.
TEST_F(MainMenuExit, EndRequestsEndTheSystemCleanly) {
  program_.reset();
  const struct {
    const char* how;
    int signalNumber;
    bool typedCtrlC;
  } cases[] = {
      {"SIGTERM", SIGTERM, false},
      {"SIGHUP", SIGHUP, false},
      {"Ctrl-C typed", SIGINT, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    SetUp();
    if (c.typedCtrlC) {
      program_->Type("\x03");
    } else {
      program_->Signal(c.signalNumber);
    }
    int status = 0;
    ASSERT_TRUE(program_->WaitForExit(status, 3s));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + c.signalNumber)
        << "wait status " << status;
    ExpectTerminalGivenBack();
  }
}

// End requests in a row, of one kind or of several, as a shell's kill of a job and a hang-up
// together send them: the first one ends the system cleanly with its status, and the others,
// however they fall during the unwinding, only wait for it to end.
TEST_F(MainMenuExit, EndRequestsInARowEndTheSystemOnceAndCleanly) {
  program_.reset();
  const struct {
    const char* how;
    int first;
    int then;
  } cases[] = {
      {"SIGTERM twice", SIGTERM, SIGTERM},
      // Signals pending together are taken lowest number first: SIGHUP is the first either way.
      {"SIGHUP, then SIGINT", SIGHUP, SIGINT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    SetUp();
    program_->Signal(c.first);
    // The second and more, over the whole time it takes the system to end.
    for (int sent = 0; sent < 400; ++sent) {
      program_->Signal(c.then);
      std::this_thread::sleep_for(50us);
    }
    int status = 0;
    ASSERT_TRUE(program_->WaitForExit(status, 3s));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + c.first)
        << "wait status " << status;
    ExpectTerminalGivenBack();
  }
}

}  // namespace
}  // namespace duebook

namespace duebook {
namespace {

bool ShowsAnywhere(const EmulatedScreen& screen, std::string_view text) {
  for (int row = 1; row <= 25; ++row) {
    if (screen.RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// A program whose data file cannot be opened ends in its error trap, and the message stays on
// the user's screen after the system has ended, as it did when control went back to the PC's
// prompt.
TEST(DataFileNotOpened, ErrorMessageStaysOnTheScreenAfterTheEnd) {
  TempDir directory;
  std::filesystem::create_directory(directory.PathOf("VEND.DAT"));
  PtyProgram program("vendfile", directory.Path());
  ASSERT_TRUE(program.WaitForText(12, 27, "An Error Has Occurred...."));
  ASSERT_TRUE(program.WaitForText(14, 14, "Error#:  75 "));
  program.Type("x");
  int status = 0;
  ASSERT_TRUE(program.WaitForExit(status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  EXPECT_TRUE(program.WaitForSettingsRestored());
  EXPECT_FALSE(program.Screen().AlternateScreen());
  EXPECT_TRUE(ShowsAnywhere(program.Screen(), "An Error Has Occurred....")) << program.Dump();
}

}  // namespace
}  // namespace duebook
