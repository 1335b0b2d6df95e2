/*
 * Checks the boxed warning question on a headless machine: its colours with colour on and off, and
 * how the two kinds of answer treat their keys. Each case gets a fresh QuestionBench, whose Ask
 * types the keys ahead and then runs the question. The screen is judged as it stood at the first
 * key wait.
 */
#include "toolkit/WarningQuestion.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

constexpr WarningQuestionSettings kRedOnWhiteQuestion{
    .question = "Erase it all?", .colours = {4, 7, 7}, .answer = WarningAnswer::kYesOrNo};
constexpr WarningQuestionSettings kSingleKeyQuestion{
    .question = "Sure?", .colours = {15, 4, 4}, .answer = WarningAnswer::kSingleKey};

struct QuestionBench {
  bool Ask(const WarningQuestionSettings& settings, bool colourOn, std::string_view keys) {
    machine.keyboard.Type(keys);
    return AskWarningQuestion(console, settings, colourOn);
  }

  // machine must stay above console: members are built in this order, and console is made from
  // machine.platform.
  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kMainMenu)};
};

TEST(WarningQuestionTest, TheScreenAndTheBoxInEachMode) {
  struct Case {
    bool colourOn;
    std::pair<int, int> screen, box, after;
    int border;
  };
  for (const Case& c :
       {Case{true, {4, 7}, {7, 1}, {7, 0}, 7}, Case{false, {15, 0}, {15, 0}, {15, 0}, 0}}) {
    SCOPED_TRACE(c.colourOn ? "colour" : "monochrome");
    QuestionBench bench;
    // Colours that neither case expects, so a question that left them in place would fail.
    SetColours(bench.console, 2, 3, 5);
    EXPECT_TRUE(bench.Ask(kRedOnWhiteQuestion, c.colourOn, "y"));
    const ScreenModel& asked = bench.machine.keyboard.ScreensAtWaits().at(0);
    // The question's 13 characters, a blank on each side and the two borders make 17, columns 20
    // to 36; column 37 is the first outside the box.
    EXPECT_EQ(TextAt(asked, 13, 20, 17), "║ Erase it all? ║");
    EXPECT_TRUE(RowHasColours(asked, 13, 20, 36, c.box));
    EXPECT_EQ(ColoursAt(asked, 13, 37), c.screen);
    EXPECT_TRUE(RowHasColours(asked, 1, 1, 80, c.screen));
    EXPECT_EQ(std::make_pair(asked.Foreground(), asked.Background()), c.after);
    EXPECT_EQ(asked.Border(), c.border);
  }
}

TEST(WarningQuestionTest, AnswersOfEachKind) {
  struct Case {
    const WarningQuestionSettings* settings;
    const char* keys;
    bool yes;
  };
  for (const Case& c :
       {Case{&kRedOnWhiteQuestion, "xN", false}, Case{&kRedOnWhiteQuestion, "xy", true},
        Case{&kSingleKeyQuestion, "x", false}, Case{&kSingleKeyQuestion, "y", true}}) {
    SCOPED_TRACE(c.keys);
    QuestionBench bench;
    EXPECT_EQ(bench.Ask(*c.settings, true, c.keys), c.yes);
    // Nothing left over shows that the ignored x was taken from the keyboard too.
    EXPECT_EQ(bench.machine.keyboard.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace duebook
