/*
 * Drives the main menu on a headless machine by typing keys in advance and then inspecting the
 * screen, the files, the event log and the list of started programs. Run returns false when the
 * keys run out while the program still waits, which leaves the current screen to be examined, and
 * true when the run ends by quitting or through a started program. Keys and files must therefore
 * be set up before Run is called.
 */
#include "datafiles/ConsolidationJournal.h"
#include "mainmenu/MainMenuTestSupport.h"

namespace duebook {
namespace {

TEST_F(MainMenuTest, EmptyConfigurationGivesTheMonochromeMenu) {
  EXPECT_FALSE(Run());
  const ScreenModel& screen = machine.screen;
  // The test writes no configuration, so the file can exist only because the program created it on
  // opening.
  EXPECT_TRUE(machine.directory.Exists("CONFIG.DAT"));
  EXPECT_EQ(TextAt(screen, 1, 1, 2), "╔═");
  EXPECT_EQ(TextAt(screen, 2, 21, 38), "Brindlewood * PERSONAL PAYABLES SYSTEM");
  EXPECT_EQ(TextAt(screen, 3, 31, 18), "Duebook Vers. 5.04");
  EXPECT_EQ(TextAt(screen, 4, 1, 1), "╠");
  EXPECT_EQ(TextAt(screen, 24, 23, 34), "Choose from one of the above items");
  EXPECT_EQ(TextAt(screen, 11, 20, 36), " 1  List/Print Payables             ");
  EXPECT_EQ(TextAt(screen, 14, 20, 36), " 4  Print Checks/File Consolidation ");
  EXPECT_EQ(TextAt(screen, 19, 20, 36), " 9  QUIT - Exit to DOS              ");
  EXPECT_EQ(ColoursAt(screen, 1, 1), std::make_pair(15, 0));
  // The first item is highlighted by swapping the two colours, 0 on 15 against 15 on 0 for the
  // others. Item n stands on row 10 + n, so item 1 is on row 11 and item 9 on row 19.
  EXPECT_TRUE(RowHasColours(screen, 11, 20, 55, {0, 15}));
  EXPECT_TRUE(RowHasColours(screen, 12, 20, 55, {15, 0}));
  EXPECT_EQ(screen.Border(), 0);
}

TEST_F(MainMenuTest, ColourSettingGivesBlueOnWhiteWithARedMenu) {
  WriteConfig("YES", "NO ");
  EXPECT_FALSE(Run());
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(ColoursAt(screen, 1, 1), std::make_pair(1, 7));
  EXPECT_EQ(ColoursAt(screen, 3, 31), std::make_pair(1, 7));
  EXPECT_EQ(ColoursAt(screen, 8, 30), std::make_pair(4, 7));
  EXPECT_TRUE(RowHasColours(screen, 11, 20, 55, {7, 4}));
  EXPECT_TRUE(RowHasColours(screen, 12, 20, 55, {4, 7}));
  EXPECT_EQ(screen.Border(), 7);
}

TEST_F(MainMenuTest, ItemsOneToSixShowTheirLoadingMessageAndStartTheirProgram) {
  struct Case {
    const char* key;
    const char* message;
    const char* program;
  };
  const Case cases[] = {
      {"1", "Loading Module One", "paylist"},    {"2", "Loading Module Two", "histfile"},
      {"3", "Loading Module Three", "vendfile"}, {"4", "Loading Module Four", "checkrun"},
      {"5", "Loading Module Five", "payedit"},   {"6", "Loading Module Six", "payadd"},
  };
  for (const Case& c : cases) {
    // A new session for each key keeps the list of started programs down to the menu and the one
    // program chosen.
    MainMenuSession fresh;
    std::optional<ScreenModel> shown;
    // This program takes the place of the real module. It copies the screen exactly as the menu
    // left it, then ends the system so that the run finishes.
    fresh.AddProgram(c.program, [&shown](Platform& platform) {
      shown = platform.screen;
      platform.programs.EndSystem();
    });
    fresh.machine.keyboard.Type(c.key);
    fresh.Run();
    EXPECT_EQ(fresh.machine.launcher.StartedPrograms(),
              (std::vector<std::string>{"mainmenu", c.program}));
    ASSERT_TRUE(shown.has_value());
    // A cleared screen with the message centred on row 12.
    const std::string message = c.message;
    // "Loading Module One" has 18 characters, so it starts at (80 - 18) / 2 = 31. With 19
    // characters, as in "Loading Module Four", the division rounds 30.5 down to 30.
    const int column = static_cast<int>(80 - message.size()) / 2;
    EXPECT_EQ(TextAt(*shown, 12, column, static_cast<int>(message.size())), message) << c.key;
    // Row 12 is blanked on the copy, so the check that follows fails if the menu left anything on
    // another row.
    shown->Locate(12, 1);
    shown->Write(std::string(80, ' '));
    EXPECT_TRUE(ScreenIsBlank(*shown)) << c.key;
  }
}

TEST_F(MainMenuTest, AConsolidationCutShortIsUndoneOrFinishedBeforeTheMenu) {
  struct Case {
    const char* what;
    bool committed;
    std::string payables;  // PAY.DAT afterwards
    std::string history;   // CHECKHST.DAT afterwards
  };
  const std::string oldPayables(453, 'o'), newPayables(453, 'n');
  // The history is two blocks of 453 bytes, 906 in all. Undoing keeps only the first block and the
  // old payables; finishing keeps both blocks and gives PAY.DAT the contents of PAY1.DAT.
  const std::string history(2 * 453, 'h');
  for (const Case& c : {Case{"not committed: undone", false, oldPayables, history.substr(0, 453)},
                        Case{"committed: finished", true, newPayables, history}}) {
    MainMenuSession fresh;
    fresh.machine.directory.WriteFile("PAY.DAT", oldPayables);
    fresh.machine.directory.WriteFile("PAY1.DAT", newPayables);
    fresh.machine.directory.WriteFile("CHECKHST.DAT", history);
    ConsolidationJournal journal(fresh.machine.disk, 1);
    // This call is the only difference in the set-up of the two cases, and it decides whether
    // recovery goes back or forward.
    if (c.committed) journal.Commit();
    EXPECT_FALSE(fresh.Run()) << c.what;
    EXPECT_EQ(fresh.machine.directory.ReadFile("PAY.DAT"), c.payables) << c.what;
    EXPECT_EQ(fresh.machine.directory.ReadFile("CHECKHST.DAT"), c.history) << c.what;
    // Both outcomes must also remove the second payables file and the journal, so that nothing is
    // left to recover.
    EXPECT_FALSE(fresh.machine.directory.Exists("PAY1.DAT")) << c.what;
    EXPECT_FALSE(fresh.machine.directory.Exists("CONSOLID.JNL")) << c.what;
  }
}

TEST(MainMenuAloneTest, StartingAProgramThatIsNotThereEndsInTheErrorTrap) {
  // The fixture would supply a program to start, so this test builds its own platform. The failed
  // start must not appear in the list of started programs.
  HeadlessPlatform alone;  // the main menu and no other program
  alone.registry.Add("mainmenu", RunMainMenu);
  alone.keyboard.Type("3");
  EXPECT_FALSE(alone.RunScript("mainmenu"));
  EXPECT_EQ(TextAt(alone.screen, 1, 1, 46), "An error has occurred.  It is error number  53");
  EXPECT_EQ(alone.launcher.StartedPrograms(), (std::vector<std::string>{"mainmenu"}));
}

TEST_F(MainMenuTest, InstructionsWarningPageInColour) {
  WriteConfig("YES", "YES");
  machine.keyboard.Type("8");
  EXPECT_FALSE(Run());
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(CountOf("bell"), 1);
  EXPECT_EQ(ColoursAt(screen, 10, 10), std::make_pair(7, 4));
  EXPECT_EQ(screen.Border(), 4);
  EXPECT_EQ(TextAt(screen, 4, 3, 61),
            "Before we start, there are just a few things you MUST know in");
  EXPECT_EQ(TextAt(screen, 12, 3, 74),
            "for purposes of having them printed on your checks.  DO THIS FIRST (after)");
  EXPECT_EQ(TextAt(screen, 19, 3, 39), "Thanks for using Brindlewood's Duebook!");
  // Row 6 has no entry in the warning table, so it must be blank inside the frame.
  EXPECT_EQ(TextAt(screen, 6, 2, 77), std::string(77, ' '));
  EXPECT_EQ(TextAt(screen, 4, 1, 3), "║ B");  // no dividers
  EXPECT_EQ(TextAt(screen, 24, 27, 25), "Press any key to continue");
}

TEST_F(MainMenuTest, AnyKeyOnTheWarningPageStartsGuideOne) {
  machine.keyboard.Type("8");
  // An arrow key produces no character, which shows that the page accepts more than printable
  // keys.
  machine.keyboard.Press(keys::Down);
  EXPECT_TRUE(Run());
  const std::optional<ScreenModel> loading = ScreenAtStartOf("guide1");
  ASSERT_TRUE(loading.has_value());
  // The message has 29 characters and starts at (80 - 29) / 2 = 25 after rounding down, hence the
  // 24 blanks in front of it.
  EXPECT_EQ(Trimmed(TextAt(*loading, 12, 1, 80)),
            std::string(24, ' ') + "Loading Instructions Part One");
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"mainmenu", "guide1"}));
}

TEST_F(MainMenuTest, WarningPageIsMonochromeWithoutColour) {
  machine.keyboard.Type("8");
  EXPECT_FALSE(Run());
  EXPECT_EQ(ColoursAt(machine.screen, 10, 10), std::make_pair(15, 0));
}

}  // namespace
}  // namespace duebook
