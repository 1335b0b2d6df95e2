/*
 * Checks the quit prompt and the farewell that follows it, using typed keys and the screens they
 * produce. The prompt is examined where the keys run out, but the farewell is cleared before the
 * program ends, so its screen is taken from the moment of the five-second pause. The tests also
 * cover the colour flag, which links one showing of the prompt to a later farewell in the same
 * run.
 */
#include "mainmenu/MainMenuTestSupport.h"

namespace duebook {
namespace {

TEST_F(MainMenuTest, QuitPromptFollowsItsOwnLooserSettingTests) {
  struct Case {
    const char* colour;
    const char* sound;
    std::pair<int, int> screenColours;
    std::pair<int, int> boxColours;
    bool beep;
  };
  // Colour and sound are judged separately: "no " becomes "NO" after its first two characters are
  // put in upper case, giving monochrome, while "YES" beside it still beeps.
  const Case cases[] = {
      {"YES", "YES", {15, 4}, {7, 1}, true},  {"NO ", "NO ", {15, 0}, {15, 0}, false},
      {"yes", "yes", {15, 4}, {7, 1}, true},  // lower case counts here only
      {"", "", {15, 4}, {7, 1}, false},       // a blank colour field is not "NO"
      {"no ", "YES", {15, 0}, {15, 0}, true},
  };
  for (const Case& c : cases) {
    MainMenuSession fresh;
    ConfigRecord config;
    config.colourSetting = c.colour;
    config.soundSetting = c.sound;
    fresh.machine.directory.WriteFile("CONFIG.DAT", config.Pack());
    fresh.machine.keyboard.Type("9");
    EXPECT_FALSE(fresh.Run());
    const ScreenModel& screen = fresh.machine.screen;
    EXPECT_EQ(ColoursAt(screen, 1, 1), c.screenColours) << c.colour;
    EXPECT_EQ(TextAt(screen, 13, 20, 41), "║ Do you REALLY want to quit NOW (Y/N)? ║") << c.colour;
    EXPECT_EQ(ColoursAt(screen, 13, 22), c.boxColours) << c.colour;
    // The emptiness test must come first, because back() on an empty list is undefined. A silent
    // prompt may leave no events at all.
    bool beeped = !fresh.machine.events.Events().empty() &&
                  fresh.machine.events.Events().back() == "tone 1200 2";
    EXPECT_EQ(beeped, c.beep) << c.sound;
  }
}

TEST_F(MainMenuTest, AnswerNoAtTheQuitPromptRedrawsTheMainMenu) {
  WriteConfig("YES", "NO ");
  machine.keyboard.Type("9");
  machine.keyboard.Press(keys::Enter);  // ignored: only Y or N answers
  machine.keyboard.Type("n");
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(machine.screen, 3, 31, 18), "Duebook Vers. 5.04");
  // The prompt had its own colours, so this shows that the menu sets its scheme again when it
  // returns.
  EXPECT_EQ(ColoursAt(machine.screen, 1, 1), std::make_pair(1, 7));
}

TEST_F(MainMenuTest, QuittingInColourShowsTheFarewellOnGreenThenEnds) {
  WriteConfig("YES", "YES");
  machine.keyboard.Type("9Y");
  EXPECT_TRUE(Run());
  const std::optional<ScreenModel> snapshot = ScreenAtEvent("pause 5000");
  ASSERT_TRUE(snapshot.has_value());
  EXPECT_EQ(TextAt(*snapshot, 13, 20, 40), "║ ******Thanks for using Duebook****** ║");
  EXPECT_EQ(ColoursAt(*snapshot, 1, 1), std::make_pair(15, 2));
  // The title box keeps its own 15 on 0 although the screen around it is 15 on 2.
  EXPECT_EQ(ColoursAt(*snapshot, 13, 25), std::make_pair(15, 0));
  EXPECT_EQ(snapshot->Border(), 2);
  EXPECT_TRUE(ScreenIsBlank(machine.screen));
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"mainmenu"}));
}

TEST_F(MainMenuTest, QuittingInMonochromeKeepsTheBlackScreen) {
  WriteConfig("NO ", "NO ");
  machine.keyboard.Type("9y");
  EXPECT_TRUE(Run());
  const std::optional<ScreenModel> snapshot = ScreenAtEvent("pause 5000");
  ASSERT_TRUE(snapshot.has_value());
  EXPECT_EQ(ColoursAt(*snapshot, 1, 1), std::make_pair(15, 0));
  // Comparing the whole log also proves that no tone sounded with the sound setting at "NO ".
  EXPECT_EQ(machine.events.Events(), (std::vector<std::string>{"pause 5000"}));
}

TEST_F(MainMenuTest, QuitColourFlagOutlivesAChangeOfSetting) {
  // The prompt was shown in colour once; after the user turns colour off and quits, the
  // farewell is still green, because the flag is never cleared during the run.
  WriteConfig("YES", "NO ");
  // The flag is set before the question is asked, so answering N still leaves it set.
  machine.keyboard.Type("9N");
  machine.keyboard.Type("72YNNNN");  // options: change, colour N, sound N, lines N, then save
  // Item 4 leaves the options menu, so that the next 9 reaches the main menu and its quit item.
  machine.keyboard.Type("4");
  machine.keyboard.Type("9Y");
  EXPECT_TRUE(Run());
  const std::optional<ScreenModel> snapshot = ScreenAtEvent("pause 5000");
  ASSERT_TRUE(snapshot.has_value());
  EXPECT_EQ(ColoursAt(*snapshot, 1, 1), std::make_pair(15, 2));
}

}  // namespace
}  // namespace duebook
