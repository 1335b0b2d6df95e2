#include <string>
#include <vector>

#include "payedit/PayEditTestSupport.h"

namespace duebook {
namespace {

TEST_F(PayEditTest, TheFirstScreenIsTheMenuWithItsThreeItems) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"payedit"}));
  // Only the payables file and the settings are opened; the other data files are not created.
  EXPECT_TRUE(machine.directory.Exists("PAY.DAT"));
  EXPECT_FALSE(machine.directory.Exists("VEND.DAT"));
  EXPECT_FALSE(machine.directory.Exists("CHECKHST.DAT"));

  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 3, 31, 18), "Duebook Vers. 5.04");
  EXPECT_EQ(TextAt(screen, 4, 1, 1), "╠");
  EXPECT_EQ(TextAt(screen, 7, 19, 41), "E D I T  /  S E L E C T   P A Y A B L E S");
  EXPECT_EQ(TextAt(screen, 8, 29, 21), "OPTION SELECTION MENU");
  EXPECT_EQ(TextAt(screen, 24, 23, 34), "Choose from one of the above items");
  // The longest item has 21 characters: the lines are 26 long, from column 25.
  const std::vector<std::string> items = {
      " 1  Edit a Datafile Entry ",
      " 2  Select Payables       ",
      " 3  Exit to MAIN MENU     ",
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(TextAt(screen, 11 + static_cast<int>(i), 25, 26), items[i]) << i;
  }
  EXPECT_EQ(TextAt(screen, 14, 25, 26), std::string(26, ' '));
}

TEST_F(PayEditTest, ColourSettingGivesBlueOnWhiteWithARedMenu) {
  WriteConfig("YES", "NO ");
  EXPECT_FALSE(Run());
  EXPECT_EQ(ColoursAt(machine.screen, 7, 19), std::make_pair(1, 7));
  EXPECT_TRUE(RowHasColours(machine.screen, 11, 25, 50, {7, 4}));  // the highlighted item
  EXPECT_TRUE(RowHasColours(machine.screen, 12, 25, 50, {4, 7}));
}

TEST_F(PayEditTest, ExitGoesBackToTheMainMenu) {
  WriteBills(NumberedBills(2));
  const std::string before = PayablesBytes();
  Type(kLeaveProgram);
  EXPECT_TRUE(Run());
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"payedit", "mainmenu"}));
  EXPECT_EQ(PayablesBytes(), before);
}

TEST_F(PayEditTest, FunctionsComeBackToTheMenuWithItsItemsSetAgain) {
  WriteBills(NumberedBills(2));
  Type("1\r\r");   // the listing, then its end
  Type("22");      // the select sub-menu's exit item
  Type("212\rS");  // the second bill selected and skipped
  Type("\r");      // and the selection left
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(machine.screen, 7, 19, 41), "E D I T  /  S E L E C T   P A Y A B L E S");
  EXPECT_EQ(TextAt(machine.screen, 13, 25, 26), " 3  Exit to MAIN MENU     ");
}

}  // namespace
}  // namespace duebook
