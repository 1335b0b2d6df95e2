/*
 * Drives the whole program by typed keys and checks what it leaves behind: the screens it waited
 * at, the programs it handed over to, its files and its printer jobs. Each test prepares its files
 * and queues all its keys before Run, ending with the keys that leave the program.
 */
#include <optional>
#include <string>
#include <vector>

#include "vendfile/VendFileTestSupport.h"

namespace duebook {
namespace {

TEST_F(VendFileTest, TheMenuOffersTheFiveFunctionsAndExitsToTheMainMenu) {
  WriteConfig("YES");
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());

  // A single wait shows that the first key typed at the menu was enough to leave; it also guards
  // the index below.
  ASSERT_EQ(Waits().size(), 1u);
  const ScreenModel& menu = Waits()[0];
  EXPECT_TRUE(ShowsCentred(menu, 3, "Duebook Vers. 5.04"));
  EXPECT_TRUE(ShowsCentred(menu, 24, "Choose from one of the above items"));
  EXPECT_EQ(ColoursAt(menu, 3, 2), std::make_pair(1, 7));
  const char* items[] = {"Edit Vendor File Data", "Add to or Initialize Vendor File Data",
                         "List/Print Vendor File Data", "Pack Vendor File (delete marked records)",
                         "Exit to MAIN MENU"};
  // The items stand on consecutive rows from 11, so i = 2 looks for "3  List/Print Vendor File
  // Data" on row 13.
  for (int i = 0; i < 5; ++i) {
    EXPECT_NE(menu.RowText(11 + i).find(std::to_string(i + 1) + "  " + items[i]), std::string::npos)
        << items[i];
  }
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
  const std::optional<ScreenModel> loading = ScreenAtStartOf("mainmenu");
  ASSERT_TRUE(loading.has_value());
  EXPECT_TRUE(ShowsCentred(*loading, 12, "Loading Main Menu Module"));
}

// The pack makes its own scratch file; the program's start creates only the files it keeps.
TEST_F(VendFileTest, StartingCreatesTheVendorFileButNoScratchFile) {
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_TRUE(machine.directory.Exists("VEND.DAT"));
  EXPECT_FALSE(machine.directory.Exists("VEND1.DAT"));
}

TEST_F(VendFileTest, MenusInMonochromeWithoutColour) {
  // No configuration is written here, unlike the first test, where "YES" gives the pair 1, 7 at
  // the same place.
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(ColoursAt(Waits().at(0), 3, 2), std::make_pair(15, 0));
}

// A list on screen ends with the program started afresh; a printout with the listing's menu.
TEST_F(VendFileTest, TheListingStartsTheProgramOverAfterAListOnScreen) {
  WriteVendors(2);
  // The space answers the prompt at the end of the list; the leave keys are then read by the
  // restarted program's menu.
  Type(std::string(kListItem) + "1L" + " " + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"vendfile", "mainmenu"}));
  const std::optional<ScreenModel> listed = WaitShowing("End of Data...Press any key to continue");
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(TextAt(*listed, 7, 3, 13), " 1      V0001");
  EXPECT_EQ(TextAt(*listed, 8, 3, 13), " 2      V0002");
}

TEST_F(VendFileTest, APrintedListingGoesBackToTheListingMenu) {
  WriteVendors(2);
  Type(std::string(kListItem) + "2P" + "2" + "1" + "\r" + "\r" + "3" + kLeaveProgram);
  ASSERT_TRUE(Run());
  // No "vendfile" comes first, so printing did not restart the program.
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_NE(machine.devices.printerJobs[0].find("VENDOR FILE LISTING <<NUMERIC>> SEQUENCE"),
            std::string::npos);
  EXPECT_EQ(WaitsTitled(*this, "LIST/PRINT VENDOR FILE").size(), 3u);
}

}  // namespace
}  // namespace duebook
