/*
 * Runs the history program from its menu with keys queued beforehand, then examines the screens
 * recorded while it waited for input. Because the whole session is over before the first check,
 * files, settings and device failures have to be set up before Run. The tests cover the menu and
 * its exit, its colours, and a printer that fails.
 */
#include <optional>
#include <string>
#include <vector>

#include "histfile/HistFileTestSupport.h"

namespace duebook {
namespace {

TEST_F(HistFileTest, TheMenuAndTheWayBackToTheMainMenu) {
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());

  ASSERT_FALSE(Waits().empty());
  const ScreenModel& menu = Waits().front();
  EXPECT_TRUE(ShowsCentred(menu, 3, "Duebook Vers. 5.04"));
  EXPECT_TRUE(ShowsCentred(menu, 24, "Choose from one of the above items"));
  for (const char* item : {"List/Print Historical Data", "List/Print Specific Vendor Data",
                           "Edit Historical File Data", "Exit to MAIN MENU"}) {
    EXPECT_TRUE(Shows(menu, item)) << item;
  }
  const std::optional<ScreenModel> loading = ScreenAtStartOf("mainmenu");
  ASSERT_TRUE(loading.has_value());
  EXPECT_TRUE(ShowsCentred(*loading, 12, "Loading Main Menu Module"));
  // Comparing the whole list also shows that the main menu was started just once.
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
  // The three files it opens are created; the payables file is not one of them.
  EXPECT_TRUE(machine.directory.Exists(filenames::kVendors));
  EXPECT_TRUE(machine.directory.Exists(filenames::kHistory));
  EXPECT_FALSE(machine.directory.Exists(filenames::kPayables));
}

TEST_F(HistFileTest, TheMenuColoursFollowTheColourSetting) {
  // The fixture's constructor has already written a configuration, so this one has to follow it
  // and precede Run.
  WriteConfig("YES", "NO ");
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());

  ASSERT_FALSE(Waits().empty());
  EXPECT_EQ(ColoursAt(Waits().front(), 3, 40), (std::pair<int, int>{1, 7}));
  EXPECT_EQ(Waits().front().Border(), 7);
}

TEST_F(HistFileTest, APrinterFailureEndsInThePlainErrorTrap) {
  // The list/print entry checks for an empty file first, so records are needed to get as far as
  // the printer.
  WriteHistory(NumberedChecks(2));
  machine.devices.FailPrinter(ErrorCode::OutOfPaper);
  Type(std::string(kListPrintItem) + "2U\r" + "\r");
  ASSERT_TRUE(Run());

  ASSERT_FALSE(Waits().empty());
  // The error screen is the last wait of the session; the first one is the menu.
  EXPECT_EQ(TextAt(Waits().back(), 1, 1, 46), "An error has occurred.  It is error number  27");
}

}  // namespace
}  // namespace duebook
