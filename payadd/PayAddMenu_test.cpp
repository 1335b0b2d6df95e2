/*
 * Runs the entry program with scripted keys and checks its menu: text, colours, the data files
 * made at the start and the hand-over to the main menu. Run() is false where the keys end at a
 * waiting menu and true where the exit item was chosen.
 */
#include <string>
#include <vector>

#include "payadd/PayAddTestSupport.h"

namespace duebook {
namespace {

TEST_F(PayAddTest, StartShowsTheMenuAndCreatesTheFourFiles) {
  EXPECT_FALSE(Run());
  for (const char* name : {"PAY.DAT", "VEND.DAT", "CHECKHST.DAT", "CONFIG.DAT"}) {
    EXPECT_TRUE(machine.directory.Exists(name)) << name;
  }
  const ScreenModel& screen = machine.screen;
  EXPECT_TRUE(ShowsCentred(screen, 3, "Duebook Vers. 5.04"));
  EXPECT_TRUE(ShowsPayAddMenu(screen));
  EXPECT_TRUE(ShowsCentred(screen, 8, "OPTION SELECTION MENU"));
  EXPECT_TRUE(ShowsCentred(screen, 9, "Use <ARROWS> TO select <ENTER> TO Choose"));
  // The longer item has 29 characters: lines of 34 from column 21.
  EXPECT_EQ(TextAt(screen, 11, 21, 34), " 1  Add Data to Existing Datafile ");
  // The shorter item is filled up to the same 34 columns: 4 for the number, 17 of text and 13
  // blanks.
  EXPECT_EQ(TextAt(screen, 12, 21, 34), " 2  Exit TO MAIN MENU             ");
  EXPECT_TRUE(ShowsCentred(screen, 24, "Choose from one of the above items"));
  EXPECT_EQ(ColoursAt(screen, 3, 31), std::make_pair(15, 0));
}

TEST_F(PayAddTest, ColourSettingGivesBlueOnWhiteWithARedMenu) {
  WriteConfig("YES");
  EXPECT_FALSE(Run());
  EXPECT_EQ(ColoursAt(machine.screen, 7, 26), std::make_pair(1, 7));
  // The first item starts out selected, so its row has the other row's two colours swapped.
  EXPECT_TRUE(RowHasColours(machine.screen, 11, 21, 54, {7, 4}));
  EXPECT_TRUE(RowHasColours(machine.screen, 12, 21, 54, {4, 7}));
}

TEST_F(PayAddTest, ExitItemLoadsTheMainMenuWithoutWriting) {
  Type(kExit);
  EXPECT_TRUE(Run());
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"payadd", "mainmenu"}));
  ASSERT_EQ(machine.startScreens.size(), 1u);
  const auto& [started, screen] = machine.startScreens.back();
  EXPECT_EQ(started, "mainmenu");
  EXPECT_TRUE(ShowsCentred(screen, 12, "Loading Main Menu Module"));
  EXPECT_EQ(Bytes("PAY.DAT"), "");
  EXPECT_EQ(Bytes("VEND.DAT"), "");
}

}  // namespace
}  // namespace duebook
