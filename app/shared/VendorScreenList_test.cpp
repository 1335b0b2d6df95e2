/*
 * Runs the vendor listing on a headless machine and checks what stood on screen at its key waits:
 * page length, columns, page-break keys, deleted vendors, an empty file and colours. A test fills
 * the bench with vendors, queues the keys, runs the listing to its end and then reads the saved
 * screens. A listing that waits once more or once less than expected shows up in the keys left
 * over or in the last wait screen. Records, keys and screens pile up in a bench, so each table
 * case builds its own.
 */
#include "toolkit/VendorScreenList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/ListingBench.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// How each version's list on screen looks.
struct ScreenVersion {
  ListingProgram version;
  // FileNumbersOn reads rows 7 to 23, so 17 records fill its range exactly and 16 leave row 23
  // blank.
  int recordsPerPage;
  const char* pagePrompt;
  const char* continueKey;
  int numberColumn;
};
const ScreenVersion kScreenVersions[] = {
    {ListingProgram::kVendfile, 17, "Press RETURN to Continue or 'Q' to Quit", "\r", 3},
    {ListingProgram::kHistfile, 17, "Press <C> to Continue or 'Q' to Quit", "C", 3},
    {ListingProgram::kPayadd, 16, "Select <C>ontinue; <Q>uit --> ", "c", 2},
};

bool ShowsVendor(const ScreenModel& screen, int number) {
  return screen.Text().find(VendorNumberOf(number)) != std::string::npos;
}

TEST(VendorListingScreenTest, APageHoldsEachVersionsNumberOfRecords) {
  for (const ScreenVersion& v : kScreenVersions) {
    SCOPED_TRACE(NameOf(v.version));
    ListingBench bench;
    // One record more than fits, 18 for a page of 17, gives exactly one page break.
    bench.AddNumbered(v.recordsPerPage + 1);
    // The first key answers the page prompt and the Return answers the end prompt; with none left
    // over, both waits took their key.
    bench.ShowSorted(v.version, VendorSort::kNumeric, std::string(v.continueKey) + "\r");
    EXPECT_EQ(bench.machine.keyboard.Remaining(), 0u);

    const std::vector<ScreenModel> pages = bench.ScreensAsking(v.pagePrompt);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<long> first(static_cast<std::size_t>(v.recordsPerPage));
    for (int i = 0; i < v.recordsPerPage; ++i) first[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(ListingBench::FileNumbersOn(pages[0], v.numberColumn), first);
    EXPECT_TRUE(ShowsCentred(pages[0], 24, v.pagePrompt));

    // The next page starts with its own header and the record that did not fit.
    const ScreenModel& second = bench.LastWaitScreen();
    EXPECT_NE(second.RowText(3).find("VENDOR FILE LISTING <<NUMERIC>> SEQUENCE"),
              std::string::npos);
    EXPECT_EQ(TextAt(second, 5, v.numberColumn, 5), "FILE#");
    // The braces make a vector of one element, such as 18, so a second record on this page would
    // fail the test too.
    EXPECT_EQ(ListingBench::FileNumbersOn(second, v.numberColumn),
              std::vector<long>{v.recordsPerPage + 1});
  }
}

TEST(VendorListingScreenTest, ThePageHeaderAndRecordLinesStandInEachVersionsColumns) {
  struct Case {
    ListingProgram version;
    std::string heads, rule, record;  // rows 5, 6 and 7 from column 1, frame left out
  };
  // The layouts do not differ by one fixed shift: in payadd the first two columns stand one place
  // further left and the last two one further right. Both rules end in column 77, with 75 signs
  // from column 3 or 76 from column 2.
  const Case cases[] = {
      {ListingProgram::kVendfile,
       Placed({{3, "FILE#"}, {11, "VENDOR#"}, {19, "VENDOR NAME"}, {53, "ACCOUNT NUMBER"}}),
       Placed({{3, std::string(75, '=')}}),
       Placed({{3, " 1 "},
               {11, "V0012"},
               {19, "Northwind Traders Incorporated"},
               {53, "ACCT-0000-1111-2222-33334"}})},
      {ListingProgram::kPayadd,
       Placed({{2, "FILE#"}, {10, "VENDOR#"}, {20, "VENDOR NAME"}, {54, "ACCOUNT NUMBER"}}),
       Placed({{2, std::string(76, '=')}}),
       Placed({{2, " 1 "},
               {10, "V0012"},
               {20, "Northwind Traders Incorporated"},
               {54, "ACCT-0000-1111-2222-33334"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.version));
    ListingBench bench;
    VendorRecord vendor = NamedVendor("V0012", "Northwind Traders Incorporated");
    vendor.accountNumber = "ACCT-0000-1111-2222-33334444-5";  // 30: the list shows 25
    bench.Add(vendor);
    bench.ShowSorted(c.version, VendorSort::kAlpha, "\r");
    const ScreenModel& list = bench.LastWaitScreen();
    // Reads columns 2 to 78 and puts a blank in place of column 1, so that positions match the
    // expected text. Trailing blanks are cut; on a blank row find_last_not_of gives npos, npos + 1
    // wraps to 0, and one blank is left.
    auto row = [&list](int r) {
      std::string text = TextAt(list, r, 2, 77);
      return " " + text.substr(0, text.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(row(5), c.heads);
    EXPECT_EQ(row(6), c.rule);
    EXPECT_EQ(row(7), c.record);
    // The date and time are compared as literal text, so the test relies on the bench's clock
    // showing the same moment in every run.
    EXPECT_EQ(TextAt(list, 3, 6, 68),
              "VENDOR FILE LISTING <<ALPHA>> SEQUENCE * AS OF 03-15-1990 * 14:05:09");
  }
}

TEST(VendorListingScreenTest, QAtAPageBreakEndsTheList) {
  for (const ScreenVersion& v : kScreenVersions) {
    for (const char* quit : {"q", "Q"}) {
      SCOPED_TRACE(std::string(NameOf(v.version)) + " " + quit);
      ListingBench bench;
      // Forty records need three pages in every version (17 + 17 + 6 or 16 + 16 + 8), so there is
      // plenty left to list when the quit key comes.
      bench.AddNumbered(40);
      bench.ShowSorted(v.version, VendorSort::kNumeric, std::string(quit) + "\r");
      EXPECT_EQ(bench.machine.keyboard.Remaining(), 0u);
      EXPECT_EQ(bench.ScreensAsking(v.pagePrompt).size(), 1u);
      // The end prompt stands over the page that was quit.
      const ScreenModel& end = bench.LastWaitScreen();
      EXPECT_NE(end.RowText(24).find("End of Data...Press"), std::string::npos);
      EXPECT_TRUE(ShowsVendor(end, v.recordsPerPage));
      // Looks at every wait, not just the last, so that the first record of the second page, V0018
      // or V0017, cannot have shown in between.
      for (const ScreenModel& screen : bench.machine.keyboard.ScreensAtWaits()) {
        EXPECT_FALSE(ShowsVendor(screen, v.recordsPerPage + 1));
      }
    }
  }
}

TEST(VendorListingScreenTest, ThePagePromptTakesOnlyTheVersionsKeys) {
  struct Case {
    ListingProgram version;
    Key key;
    bool goesOn;
  };
  const Case cases[] = {
      {ListingProgram::kVendfile, "x", true},  {ListingProgram::kVendfile, keys::Down, true},
      {ListingProgram::kHistfile, "x", false}, {ListingProgram::kHistfile, keys::Enter, false},
      {ListingProgram::kHistfile, "c", true},  {ListingProgram::kPayadd, keys::Enter, false},
      {ListingProgram::kPayadd, "C", true},
  };
  for (const Case& c : cases) {
    // The key's last byte is given as a number because an extended key has no printable character.
    SCOPED_TRACE(std::string(NameOf(c.version)) + " key " + std::to_string(c.key.back()));
    ListingBench bench;
    // Twenty records make two pages in each version, 17 + 3 or 16 + 4, so V0020 shows only if the
    // list went on.
    bench.AddNumbered(20);
    // The key, then Q: it quits at the page prompt when the key was ignored, and is the key
    // that ends the list after the second page when the key went on.
    bench.ShowSorted(c.version, VendorSort::kNumeric, {c.key, "Q", keys::Enter});
    // A key that went on leaves Q for the end prompt and Enter unused, hence 1; after an ignored
    // key Q quits and Enter answers the end prompt, hence 0.
    EXPECT_EQ(bench.machine.keyboard.Remaining(), c.goesOn ? 1u : 0u);
    EXPECT_EQ(ShowsVendor(bench.LastWaitScreen(), 20), c.goesOn);
  }
}

TEST(VendorListingScreenTest, DeletedVendorsAreListed) {
  ListingBench bench;
  bench.Add(NamedVendor("V0001", "Acme"));
  bench.Add(NamedVendor("V0002", "DELETED"));
  bench.Add(NamedVendor("V0003", "Baker"));
  bench.RunMenus(ListingProgram::kVendfile, "1L\r");
  const ScreenModel& list = bench.LastWaitScreen();
  // The deleted vendor keeps its place and its file number 2, so the numbers run without a gap.
  EXPECT_EQ(ListingBench::FileNumbersOn(list, 3), (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(TextAt(list, 8, 11, 15), "V0002   DELETED");
}

TEST(VendorListingScreenTest, AnEmptyVendorFileListsOnlyTheHeader) {
  ListingBench bench;
  bench.RunMenus(ListingProgram::kVendfile, "1L\r");
  const ScreenModel& list = bench.LastWaitScreen();
  EXPECT_EQ(TextAt(list, 5, 3, 5), "FILE#");
  // FileNumbersOn stops at the first blank number, so an empty result means that row 7 holds no
  // record.
  EXPECT_TRUE(ListingBench::FileNumbersOn(list, 3).empty());
  EXPECT_TRUE(ShowsCentred(list, 24, "End of Data...Press any key to continue"));
}

TEST(VendorListingScreenTest, ThePayablesEntryListIsBrightWhiteOnRedInColourMode) {
  struct Case {
    bool colourOn;
    std::pair<int, int> colours;
  };
  // Without colour the list keeps the colours the caller left.
  for (const Case& c : {Case{true, {15, 4}}, Case{false, {7, 1}}}) {
    SCOPED_TRACE(c.colourOn ? "colour" : "mono");
    ListingBench bench;
    bench.Configure(c.colourOn, false);
    bench.Add(NamedVendor("V0001", "Acme"));
    // These colours differ from the pair expected with colour on, so the mono case can tell an
    // untouched console from one the listing has set.
    SetColours(bench.ConsoleOf(ListingProgram::kPayadd), 7, 1);
    bench.ShowSorted(ListingProgram::kPayadd, VendorSort::kAlpha, "\r");
    const ScreenModel& list = bench.LastWaitScreen();
    EXPECT_TRUE(RowHasColours(list, 7, 1, 80, c.colours));
    EXPECT_TRUE(ShowsCentred(list, 24, "End of Data...Press RETURN TO Continue --> "));
  }
}

}  // namespace
}  // namespace duebook
