/*
 * Checks the prompts against a headless machine: keys are scripted in advance, the prompt runs,
 * and the test then reads the returned text, the screen cells and the log of tones and pauses. The
 * keys must be queued before the call, because a wait with no key left throws ScriptExhausted.
 * Sound is off unless a test turns it on, so tones appear in the log only in those tests.
 */
#include "toolkit/Prompts.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// machine must stay declared before console, which is built from its platform. The payedit
// settings give error tones of duration 5 and a short pause of 1000, the numbers expected below.
class PromptsTest : public ::testing::Test {
 protected:
  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kPayEdit)};
};

TEST_F(PromptsTest, WaitYesNoIgnoresEveryOtherKey) {
  for (const Key& key : {keys::Enter, keys::Escape, Key("7"), keys::Up, Key("x")}) {
    machine.keyboard.Press(key);
  }
  machine.keyboard.Type("n");
  EXPECT_EQ(WaitYesNo(console), "N");
  // Nothing is left over, so the five wrong keys were read and dropped rather than left for the
  // next prompt.
  EXPECT_EQ(machine.keyboard.Remaining(), 0u);
  machine.keyboard.Type("y");
  EXPECT_EQ(WaitYesNo(console), "Y");
}

TEST_F(PromptsTest, SingleKeyConfirmationTakesOnlyYAsYes) {
  struct Case {
    Key key;
    bool yes;
  };
  for (const Case& c : {Case{"y", true}, Case{"Y", true}, Case{keys::Enter, false},
                        Case{"n", false}, Case{" ", false}, Case{keys::Down, false}}) {
    machine.keyboard.Press(c.key);
    EXPECT_EQ(ConfirmSingleKey(console), c.yes);
  }
}

TEST_F(PromptsTest, WaitForKeyAmongUpperCasesTheAnswer) {
  machine.keyboard.Type("qm");
  EXPECT_EQ(WaitForKeyAmong(console, "MP"), "M");
}

TEST_F(PromptsTest, ReadLineKeepsBlanksAndCommasAsTyped) {
  WriteAt(console, 24, 3, "Prompt:");
  machine.keyboard.Type("  a, \"b\"\r");
  EXPECT_EQ(ReadLine(console), "  a, \"b\"");
  // The prompt fills columns 3 to 9 and the eight typed characters follow from column 10, which
  // makes 15 cells.
  EXPECT_EQ(TextAt(machine.screen, 24, 3, 15), "Prompt:  a, \"b\"");
}

TEST_F(PromptsTest, ReadLineOfEnterAloneIsEmpty) {
  machine.keyboard.Type("\r");
  EXPECT_EQ(ReadLine(console), "");
}

TEST_F(PromptsTest, CursorShowsOnlyWhileALineIsTyped) {
  EXPECT_FALSE(machine.screen.CursorVisible());
  machine.keyboard.Type("ab");
  // Without an Enter the script runs out inside ReadLine. The exception lets the test see the
  // cursor shown at the last wait and hidden again after unwinding.
  EXPECT_THROW(ReadLine(console), ScriptExhausted);
  EXPECT_TRUE(machine.keyboard.ScreensAtWaits().back().CursorVisible());
  EXPECT_FALSE(machine.screen.CursorVisible());
}

TEST_F(PromptsTest, BackspaceRemovesTheLastCharacterAtTheCursor) {
  machine.screen.Locate(24, 10);
  machine.keyboard.Type("AB");
  machine.keyboard.Press(keys::Backspace);
  machine.keyboard.Type("C\r");
  EXPECT_EQ(ReadLine(console), "AC");
  EXPECT_EQ(TextAt(machine.screen, 24, 10, 3), "AC ");
  // A stands at 10 and C takes B's place at 11, so the cursor ends at 12.
  EXPECT_EQ(machine.screen.CursorColumn(), 12);
}

TEST_F(PromptsTest, BackspaceOnNothingTypedAndExtendedKeysDoNothing) {
  // The mark just left of the line would be erased if Backspace went past the start.
  WriteAt(console, 24, 9, ">");
  machine.keyboard.Press(keys::Backspace);
  machine.keyboard.Press(keys::Left);
  machine.keyboard.Type("z\r");
  EXPECT_EQ(ReadLine(console), "z");
  EXPECT_EQ(TextAt(machine.screen, 24, 9, 2), ">z");
}

TEST_F(PromptsTest, ReadLineRefusesControlKeysWithTheErrorTone) {
  console.soundOn = true;
  WriteAt(console, 24, 9, ">");
  // The literal is split after \x1b because B would be read as another hex digit. The length 9 is
  // given because the text holds a zero byte, which would otherwise end it.
  machine.keyboard.Type(std::string("A\x1b" "B\t\x7f\x01\0C\r", 9));
  EXPECT_EQ(ReadLine(console), "ABC");
  EXPECT_EQ(TextAt(machine.screen, 24, 9, 5), ">ABC ");
  const std::vector<std::string> refused = {"tone 200 5", "tone 100 5", "pause 1000"};
  std::vector<std::string> expected;
  // Five control bytes are refused: \x1b, tab, \x7f, \x01 and zero. Each sounds the two error
  // tones and their pause.
  for (int i = 0; i < 5; ++i) expected.insert(expected.end(), refused.begin(), refused.end());
  EXPECT_EQ(machine.events.Events(), expected);
}

TEST_F(PromptsTest, LongLineTakesNoMoreThanFitsBeforeTheFrame) {
  DrawStandardFrame(console, true);
  const std::string edge = TextAt(machine.screen, 24, 79, 2);
  const std::string bottomRow = machine.screen.RowText(25);
  // Columns 75 to 78 take four of the ten k's. Backspace frees column 78, m fills it, and n is
  // ignored again.
  machine.screen.Locate(24, 75);
  machine.keyboard.Type(std::string(10, 'k'));
  machine.keyboard.Press(keys::Backspace);
  machine.keyboard.Type("mn\r");
  // Four cells to the frame: the keys beyond them are not taken, and a Backspace makes room.
  EXPECT_EQ(ReadLine(console), "kkkm");
  EXPECT_EQ(TextAt(machine.screen, 24, 75, 4), "kkkm");
  EXPECT_EQ(TextAt(machine.screen, 24, 79, 2), edge);
  EXPECT_EQ(machine.screen.RowText(25), bottomRow);
}

TEST_F(PromptsTest, ShortPauseIsTheProgramsOwnCount) {
  ShortPause(console);
  Console vendfile(machine.platform, ProgramSettingsFor(Program::kVendFile));
  ShortPause(vendfile);
  // Both consoles write to the same machine's log, so one list shows the two counts in order.
  EXPECT_EQ(machine.events.Events(), (std::vector<std::string>{"pause 1000", "pause 2000"}));
}

TEST_F(PromptsTest, IncorrectKeyEntryInColourWithSound) {
  Console vendfile(machine.platform, ProgramSettingsFor(Program::kVendFile));
  vendfile.soundOn = true;
  ShowIncorrectKeyEntry(vendfile, true);
  EXPECT_EQ(TextAt(machine.screen, 12, 20, 19), "Incorrect Key Entry");
  EXPECT_EQ(ColoursAt(machine.screen, 1, 1), std::make_pair(15, 1));
  // The first pause belongs to the error tone, the second to the notice itself.
  EXPECT_EQ(machine.events.Events(),
            (std::vector<std::string>{"tone 200 10", "tone 100 20", "pause 2000", "pause 2000"}));
}

TEST_F(PromptsTest, IncorrectKeyEntryWithoutColourOrSound) {
  Console vendfile(machine.platform, ProgramSettingsFor(Program::kVendFile));
  // Colours unlike the notice's own, to show that they are left alone when colourOn is false.
  SetColours(vendfile, 4, 7);
  ShowIncorrectKeyEntry(vendfile, false);
  EXPECT_EQ(TextAt(machine.screen, 12, 20, 19), "Incorrect Key Entry");
  EXPECT_EQ(ColoursAt(machine.screen, 12, 20), std::make_pair(4, 7));
  // No tone, and no pause of the error tone: only the notice's own pause.
  EXPECT_EQ(machine.events.Events(), (std::vector<std::string>{"pause 2000"}));
}

TEST_F(PromptsTest, ARefusalStandsOnTheMessageLineUntilAKey) {
  console.soundOn = true;
  // Old text across columns 3 to 77, which would show on both sides of the message if the line
  // were not cleared first.
  WriteAt(console, 24, 3, std::string(75, 'x'));
  machine.keyboard.Type("q");
  ShowRefusal(console, "nothing done - press any key -->");
  EXPECT_EQ(machine.keyboard.Remaining(), 0u);
  // The screen is taken as it stood at the wait for the key, which is when the user reads the
  // message.
  const ScreenModel& shown = machine.keyboard.ScreensAtWaits().at(0);
  EXPECT_EQ(Trimmed(TextAt(shown, 24, 1, 80)),
            std::string(23, ' ') + "nothing done - press any key -->");
  EXPECT_EQ(machine.events.Events(),
            (std::vector<std::string>{"tone 200 5", "tone 100 5", "pause 1000"}));
}

}  // namespace
}  // namespace duebook
