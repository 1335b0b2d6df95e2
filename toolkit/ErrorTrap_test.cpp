/*
 * Runs small programs on a headless machine with a script of keys, then reads the screen and the
 * list of started programs. RunFailingProgram gives each form of the error screen the same failure
 * to show, so the tests differ in the profile, the error code and the keys they supply.
 */
#include "toolkit/ErrorTrap.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// Runs a program with the settings of profile whose body draws a line and then fails with code.
void RunFailingProgram(HeadlessPlatform& machine, Program profile, ErrorCode code) {
  // The inner lambda may hold console by reference because RunWithErrorTrap calls it while console
  // is still alive.
  machine.registry.Add("failing", [profile, code](Platform& platform) {
    Console console(platform, ProgramSettingsFor(profile));
    RunWithErrorTrap(console, [&console, code] {
      // A mark at row 10 that tells a form which clears the screen from one which draws over it.
      WriteAt(console, 10, 30, "drawn before");
      throw PlatformError(code, "test failure");
    });
  });
  machine.Run("failing");
}

TEST(ErrorTrapTest, PlainFormClearsTheScreenAndWaitsForATypedLine) {
  HeadlessPlatform machine;
  machine.keyboard.Type("abc\r");
  RunFailingProgram(machine, Program::kMainMenu, ErrorCode::FileNotFound);
  const ScreenModel& screen = machine.screen;
  // Two blanks stand before 53: one ends the message, the other is FormatNumber's place for the
  // sign.
  EXPECT_EQ(TextAt(screen, 1, 1, 46), "An error has occurred.  It is error number  53");
  EXPECT_EQ(TextAt(screen, 1, 47, 34), std::string(34, ' '));
  EXPECT_EQ(TextAt(screen, 2, 1, 80), std::string(80, ' '));
  EXPECT_EQ(TextAt(screen, 3, 1, 80), std::string(80, ' '));
  EXPECT_EQ(TextAt(screen, 4, 1, 30), "Press any key to continue: abc");
  EXPECT_EQ(TextAt(screen, 10, 30, 12), std::string(12, ' '));
  // The Enter was read along with the letters, so nothing is left in the script.
  EXPECT_EQ(machine.keyboard.Remaining(), 0u);
}

TEST(ErrorTrapTest, PlainFormNeedsEnter) {
  HeadlessPlatform machine;
  machine.keyboard.Type("x");
  // The lone "x" does not end the wait. The read asks for another key, and the empty script
  // answers with ScriptExhausted.
  EXPECT_THROW(RunFailingProgram(machine, Program::kPayEdit, ErrorCode::DiskFull), ScriptExhausted);
}

TEST(ErrorTrapTest, VendorFormFramesTheMessageOverTheScreenAndTakesAnyKey) {
  HeadlessPlatform machine;
  // An arrow key types no character, yet it is enough for this form.
  machine.keyboard.Press(keys::Down);
  RunFailingProgram(machine, Program::kVendFile, ErrorCode::DiskFull);
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 10, 30, 12), "drawn before");
  EXPECT_EQ(TextAt(screen, 1, 1, 1), "╔");
  EXPECT_EQ(TextAt(screen, 4, 1, 2), "║ ");
  EXPECT_EQ(TextAt(screen, 12, 27, 25), "An Error Has Occurred....");
  EXPECT_EQ(TextAt(screen, 14, 14, 12), "Error#:  61 ");
  EXPECT_EQ(TextAt(screen, 24, 27, 25), "Press any key to continue");
}

TEST(ErrorTrapTest, CheckFormShowsCodeAndLocationAndEndsWithoutWaiting) {
  HeadlessPlatform machine;
  // No keys are scripted, so a form that waited would fail here with ScriptExhausted.
  RunFailingProgram(machine, Program::kCheckRun, ErrorCode::DeviceIoError);
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 10, 30, 12), "drawn before");
  EXPECT_EQ(TextAt(screen, 12, 27, 25), "An Error Has Occurred....");
  EXPECT_EQ(TextAt(screen, 14, 12, 18), "Error number:  57 ");
  // RunWithErrorTrap passes no location, so the default 0 is shown. It stands at column 1 because
  // the form starts a new line instead of placing the text.
  EXPECT_EQ(TextAt(screen, 15, 1, 16), "Line number:  0 ");
}

TEST(ErrorTrapTest, StartingAnotherProgramPassesThroughTheTrap) {
  HeadlessPlatform machine;
  machine.registry.Add("second", [](Platform&) {});
  machine.registry.Add("first", [](Platform& platform) {
    Console console(platform, ProgramSettingsFor(Program::kMainMenu));
    RunWithErrorTrap(console, [&platform] { platform.programs.StartProgram("second"); });
  });
  machine.Run("first");
  // The second name in the list shows that the trap let the start through.
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace duebook
