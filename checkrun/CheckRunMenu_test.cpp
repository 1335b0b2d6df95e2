/*
 * Drives the check program from its menu with typed keys and judges it by what is left on the
 * headless machine: the screen, the data files, the printer jobs and the programs started. Keys
 * are queued before Run, which plays the whole session. The tests expect Run to give false when
 * the keys end with the program still waiting, and true once the exit item has handed over to the
 * main menu.
 */
#include <string>
#include <vector>

#include "checkrun/CheckRunTestSupport.h"

namespace duebook {
namespace {

TEST_F(CheckRunTest, StartCreatesTheDataFilesAndShowsTheMenu) {
  EXPECT_FALSE(Run());
  for (const char* name : {"PAY.DAT", "VEND.DAT", "CHECKHST.DAT", "CONFIG.DAT"}) {
    EXPECT_TRUE(machine.directory.Exists(name)) << name;
  }
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 2, 21, 38), "Brindlewood * PERSONAL PAYABLES SYSTEM");
  EXPECT_EQ(TextAt(screen, 3, 31, 18), "Duebook Vers. 5.04");
  EXPECT_EQ(TextAt(screen, 4, 1, 1), "╠");
  EXPECT_EQ(TextAt(screen, 7, 28, 23), "P R I N T   C H E C K S");
  EXPECT_EQ(TextAt(screen, 8, 29, 21), "OPTION SELECTION MENU");
  EXPECT_EQ(TextAt(screen, 24, 23, 34), "Choose from one of the above items");
  const std::vector<std::string> items = {
      " 1  Run (Print) Checks        ", " 2  Print Alignment Check     ",
      " 3  Print BLANK CHECKS        ", " 4  Run Check Register        ",
      " 5  Consolidate Payables File ", " 6  Exit to MAIN MENU         ",
  };
  // The longest item has 25 characters: the lines are 30 long, from column 23.
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(TextAt(screen, 11 + static_cast<int>(i), 23, 30), items[i]) << i;
  }
  // The six items fill rows 11 to 16, so a blank row 17 shows that no seventh follows.
  EXPECT_EQ(TextAt(screen, 17, 23, 30), std::string(30, ' '));
  EXPECT_EQ(ColoursAt(screen, 3, 31), std::make_pair(15, 0));
}

TEST_F(CheckRunTest, ColourSettingGivesBlueOnWhiteWithARedMenu) {
  WriteConfig("YES", "NO ");
  EXPECT_FALSE(Run());
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(ColoursAt(screen, 3, 31), std::make_pair(1, 7));
  EXPECT_EQ(ColoursAt(screen, 7, 28), std::make_pair(1, 7));
  // Pairs are text colour, then background: the first item stands out as white on red (7, 4), the
  // others being red on white (4, 7).
  EXPECT_TRUE(RowHasColours(screen, 11, 23, 52, {7, 4}));
  EXPECT_TRUE(RowHasColours(screen, 12, 23, 52, {4, 7}));
}

TEST_F(CheckRunTest, ExitClosesTheProgramAndStartsTheMainMenu) {
  Type("6");
  EXPECT_TRUE(Run());
  // The session's own start is listed too, so "checkrun" comes before the program that the exit
  // starts.
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"checkrun", "mainmenu"}));
}

struct ItemCase {
  std::string key;
  int row;
  int column;
  std::string shown;  // what the item's first screen shows there
  // How the case reads in the test's name and messages.
  friend void PrintTo(const ItemCase& c, std::ostream* os) { *os << "item " << c.key; }
};

// Each case gets a fixture of its own, so no item sees files or run state left by another.
class MenuItemTest : public CheckRunTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(MenuItemTest, EachItemStartsItsFunction) {
  const ItemCase& c = GetParam();
  Type(c.key);
  EXPECT_FALSE(Run());
  // The width compared is that of the expected text, so a trailing blank in it counts as well.
  EXPECT_EQ(TextAt(machine.screen, c.row, c.column, static_cast<int>(c.shown.size())), c.shown);
}

// Item 6 shows no screen of its own; the exit test above covers it.
INSTANTIATE_TEST_SUITE_P(
    SixItems, MenuItemTest,
    ::testing::Values(ItemCase{"1", 24, 3, "Enter starting check# --->#"},
                      ItemCase{"2", 24, 19, "Direct ouput to {M}onitor or {P}rinter -->"},
                      ItemCase{"3", 24, 19, "Direct ouput to {M}onitor or {P}rinter -->"},
                      ItemCase{"4", 24, 19, "LIST/PRINT CHECK REGISTER DATA (Y/N) --> "},
                      ItemCase{"5", 3, 31, "FILE CONSOLIDATION"}));

TEST_F(CheckRunTest, FunctionsReturnToTheMenuAndTheRunStateStays) {
  WriteBills({SampleBill("P"), SampleBill("P")});
  // The leading 1 picks the menu item and 500 is the starting check number, not 1500.
  Type("1500\r04/30/90\rPN\r");
  Type("N");         // no register
  Type("3PN1\r\r");  // one blank check, on the run date of the last run
  Type("6");
  EXPECT_TRUE(Run());
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"checkrun", "mainmenu"}));
  // One job comes from each printing function, so the second holds the blank check alone.
  ASSERT_EQ(machine.devices.printerJobs.size(), 2u);
  const std::string& blank = machine.devices.printerJobs[1];
  EXPECT_NE(blank.find("04/30/90"), std::string::npos);
  EXPECT_EQ(blank.find("03-15-1990"), std::string::npos);
}

}  // namespace
}  // namespace duebook
