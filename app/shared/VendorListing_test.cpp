/*
 * Drives the vendor listing with scripted keys and checks the menus shown, the order of the
 * records, the printer jobs and the VendorListingEnd returned. A ListingBench is filled with
 * vendors first, since their order of adding is the file order; RunMenus then plays the keys for
 * one program. Afterwards the tests read the screens captured at each key wait, and Remaining() at
 * zero shows that no scripted key was left over.
 */
#include "toolkit/VendorListing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/ListingBench.h"
#include "vendfile/VendFilePresets.h"

namespace duebook {
namespace {

// Matches at any column of the row. An empty text would match every row, which is why a missing
// menu item is checked with TextAt for blanks instead.
bool Shows(const ScreenModel& screen, int row, std::string_view text) {
  return screen.RowText(row).find(text) != std::string::npos;
}

TEST(VendorListingMenuTest, OnlyTheVendorFileProgramsMenusHaveAReturnItem) {
  struct Case {
    ListingProgram version;
    const char* keys;  // into the sort menu and back out of the listing
    const char* thirdItem;
  };
  // In "2L33" the 2 opens the sorted branch, L picks the screen, the first 3 leaves the sort menu
  // and the second leaves the listing menu. In "2L31\r" the 3 changes nothing, 1 starts the alpha
  // listing and Return ends it.
  const Case cases[] = {
      {ListingProgram::kVendfile, "2L33", " 3  Return to Previous Menu"},
      // Without a return item "3" only rings the bell; this listing is left by listing.
      {ListingProgram::kHistfile, "2L31\r", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.version));
    ListingBench bench;
    bench.Add(NamedVendor("V0001", "Acme"));
    bench.RunMenus(c.version, c.keys);
    EXPECT_EQ(bench.machine.keyboard.Remaining(), 0u);

    // Screens are indexed by key wait: 0 is the listing menu, 1 the wait that takes "L", 2 the
    // sort menu. at() throws if the run stopped before that wait.
    const ScreenModel& listMenu = bench.machine.keyboard.ScreensAtWaits().at(0);
    EXPECT_TRUE(Shows(listMenu, 3, "LIST/PRINT VENDOR FILE"));
    EXPECT_TRUE(Shows(listMenu, 11, " 1  List/Print Vendor File (unsorted)"));
    EXPECT_TRUE(Shows(listMenu, 12, " 2  List/Print Vendor File (sorted)"));
    const ScreenModel& sortMenu = bench.machine.keyboard.ScreensAtWaits().at(2);
    EXPECT_TRUE(Shows(sortMenu, 3, "DATAFILE SORT"));
    EXPECT_TRUE(Shows(sortMenu, 11, " 1  Alpha Sorted"));
    EXPECT_TRUE(Shows(sortMenu, 12, " 2  Numeric Sorted"));
    for (const ScreenModel* menu : {&listMenu, &sortMenu}) {
      if (*c.thirdItem) {
        EXPECT_TRUE(Shows(*menu, 13, c.thirdItem));
      } else {
        EXPECT_EQ(TextAt(*menu, 13, 2, 77), std::string(77, ' '));
      }
    }
  }
}

TEST(VendorListingMenuTest, ReturnInTheSortMenuShowsTheListingMenuAgain) {
  ListingBench bench;
  bench.Add(NamedVendor("V0001", "Acme"));
  EXPECT_EQ(bench.RunMenus(ListingProgram::kVendfile, "2L33"), VendorListingEnd::kBackToMenu);
  // Four keys make four waits. The last 3 is read at index 3, so that screen must be the listing
  // menu again; the assertion guards the index.
  ASSERT_EQ(bench.machine.keyboard.ScreensAtWaits().size(), 4u);
  const ScreenModel& again = bench.machine.keyboard.ScreensAtWaits()[3];
  EXPECT_TRUE(Shows(again, 3, "LIST/PRINT VENDOR FILE"));
  EXPECT_TRUE(Shows(again, 11, "List/Print Vendor File (unsorted)"));
  EXPECT_TRUE(bench.machine.devices.printerJobs.empty());
}

TEST(VendorListingMenuTest, AnErasedVendorFileIsReportedEmptyWithoutAMenu) {
  struct Case {
    bool soundOn;
    std::vector<std::string> events;  // vendfile's error tone and its pause, then the pause
  };
  const Case cases[] = {
      {true, {"tone 200 10", "tone 100 20", "pause 2000", "pause 2000"}},
      {false, {"pause 2000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soundOn ? "sound on" : "sound off");
    ListingBench bench;
    bench.Configure(false, c.soundOn);
    Console& console = bench.ConsoleOf(ListingProgram::kVendfile);
    // Called directly rather than through RunMenus, with a null vendor file standing for the
    // erased one. No key is scripted, as the notice goes away after a pause and not on a key.
    EXPECT_EQ(VendorListing(console, kVendfileListing, VendorListingFiles{nullptr, bench.config}),
              VendorListingEnd::kBackToMenu);
    EXPECT_TRUE(bench.machine.keyboard.ScreensAtWaits().empty());
    EXPECT_EQ(TextAt(bench.machine.screen, 12, 27, 26), "The Vendor File is Empty!!");
    EXPECT_TRUE(Shows(bench.machine.screen, 3, "LIST/PRINT VENDOR FILE"));
    EXPECT_EQ(bench.machine.events.Events(), c.events);
  }
}

TEST(VendorListingMenuTest, EachListingLeadsWhereItsProgramGoesOn) {
  struct Case {
    const char* name;
    ListingProgram version;
    const char* keys;
    VendorListingEnd end;
    std::size_t printerJobs;
  };
  // After P the vendor file program also reads a printer type, so its script has "1P2" where the
  // history program's has "1P". The last 3 is needed only where printing leads back to the menu.
  const Case cases[] = {
      {"vendfile screen", ListingProgram::kVendfile, "1L\r", VendorListingEnd::kRestartProgram, 0},
      // Printed: the listing menu again, left here by its return item.
      {"vendfile printer", ListingProgram::kVendfile, "1P2\r\r3", VendorListingEnd::kBackToMenu, 1},
      {"histfile screen", ListingProgram::kHistfile, "1L\r", VendorListingEnd::kBackToMenu, 0},
      {"histfile printer", ListingProgram::kHistfile, "1P\r\r", VendorListingEnd::kBackToMenu, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListingBench bench;
    bench.Add(NamedVendor("V0001", "Acme"));
    EXPECT_EQ(bench.RunMenus(c.version, c.keys), c.end);
    EXPECT_EQ(bench.machine.keyboard.Remaining(), 0u);
    EXPECT_EQ(bench.machine.devices.printerJobs.size(), c.printerJobs);
  }
}

TEST(VendorListingMenuTest, AnUnsortedListingAfterASortedOneIsInFileOrder) {
  ListingBench bench;
  // Added in neither alphabetical nor numeric order, so that file order can be told from both
  // sorted orders.
  bench.Add(NamedVendor("V0003", "Carter"));
  bench.Add(NamedVendor("V0001", "Abbott"));
  bench.Add(NamedVendor("V0002", "Baker"));
  // Alpha-sorted on paper (dot-matrix), then back at the menu: unsorted on screen.
  bench.RunMenus(ListingProgram::kVendfile, "2P12\r\r1L\r");
  EXPECT_EQ(bench.machine.keyboard.Remaining(), 0u);

  ASSERT_EQ(bench.machine.devices.printerJobs.size(), 1u);
  const std::string& job = bench.machine.devices.printerJobs[0];
  EXPECT_NE(job.find("<<ALPHA>>"), std::string::npos);
  EXPECT_LT(job.find("Abbott"), job.find("Baker"));
  EXPECT_LT(job.find("Baker"), job.find("Carter"));

  // Carter is record 1 and must head the list again; an order kept from the alpha sort would put
  // Abbott there.
  const ScreenModel& list = bench.LastWaitScreen();
  EXPECT_TRUE(Shows(list, 3, "VENDOR FILE LISTING <<UNSORTED>> SEQUENCE"));
  EXPECT_EQ(ListingBench::FileNumbersOn(list, 3), (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(TextAt(list, 7, 19, 6), "Carter");
}

TEST(VendorListingMenuTest, EveryRecordIsSortedWhateverTheSizeOfTheFile) {
  // More records than the 399 that fixed sort lists held, numbered against file order.
  constexpr int kCount = 420;
  ListingBench bench;
  // Record 1 gets number 420 and record 420 gets number 1. The names are all alike, so just the
  // number sort can produce the expected order.
  for (int i = 1; i <= kCount; ++i)
    bench.Add(NamedVendor(VendorNumberOf(kCount + 1 - i), "Vendor"));
  bench.RunMenus(ListingProgram::kHistfile, "2P2\r\r");

  ASSERT_EQ(bench.machine.devices.printerJobs.size(), 1u);
  const std::string& job = bench.machine.devices.printerJobs[0];
  // Each number must be found further into the job than the one before it, which proves ascending
  // order across page breaks as well as that no record is missing.
  std::size_t previous = 0;
  for (int n = 1; n <= kCount; ++n) {
    const std::size_t at = job.find(" " + VendorNumberOf(n) + " ");
    ASSERT_NE(at, std::string::npos) << VendorNumberOf(n);
    EXPECT_GT(at, previous) << VendorNumberOf(n);
    previous = at;
  }
  // At 55 records to a page, seven pages hold 385 and the other 35 go on page 8, so a page 9 would
  // be one too many.
  EXPECT_NE(job.find("PAGE  8 "), std::string::npos);
  EXPECT_EQ(job.find("PAGE  9 "), std::string::npos);
}

}  // namespace
}  // namespace duebook
