/*
 * Checks the order of the sorted vendor lists and the screen shown while sorting. The bench
 * appends vendors one by one, so a vendor's FILE# is its position in the file, and the expected
 * orders are lists of those positions read from the top of the list. The last test needs an event
 * observer, because the sort screen is gone before the next key wait saves a screen.
 */
#include "toolkit/VendorSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/ListingBench.h"

namespace duebook {
namespace {

// Where the FILE# column stands on each version's list screen.
int NumberColumnOf(ListingProgram version) {
  return version == ListingProgram::kPayadd ? 2 : 3;
}

TEST(VendorListingOrderTest, NumericOrderIsTheTextOrderOfTheVendorNumber) {
  struct Case {
    ListingProgram version;
    // In the payadd case the keys are "0100", "12  ", "0012" and "0001", so the fourth vendor
    // comes first and the second last.
    std::vector<long> order;
  };
  // The whole field orders V0100 before "V12  " (0 before 1) and V0012 before v0001 (upper
  // case first); the payables entry program's key is the number's last four characters.
  const Case cases[] = {
      {ListingProgram::kVendfile, {3, 1, 2, 4}},
      {ListingProgram::kHistfile, {3, 1, 2, 4}},
      {ListingProgram::kPayadd, {4, 3, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.version));
    ListingBench bench;
    for (const char* number : {"V0100", "V12", "V0012", "v0001"})
      bench.Add(NamedVendor(number, "X"));
    bench.ShowSorted(c.version, VendorSort::kNumeric, "\r");
    EXPECT_EQ(bench.machine.keyboard.Remaining(), 0u);
    const ScreenModel& list = bench.LastWaitScreen();
    EXPECT_EQ(ListingBench::FileNumbersOn(list, NumberColumnOf(c.version)), c.order);
    EXPECT_TRUE(list.RowText(3).find("<<NUMERIC>>") != std::string::npos);
  }
}

// All five vendors share the number V0001, so neither name nor number can separate the three
// called Acme. Their file positions 2, 4 and 5 must come out in that order, which a sort that is
// not stable could break.
TEST(VendorListingOrderTest, EqualNamesKeepTheirFileOrder) {
  for (ListingProgram version : {ListingProgram::kVendfile, ListingProgram::kPayadd}) {
    SCOPED_TRACE(NameOf(version));
    ListingBench bench;
    for (const char* name : {"Zeta", "Acme", "Beta", "Acme", "Acme"}) {
      bench.Add(NamedVendor("V0001", name));
    }
    bench.ShowSorted(version, VendorSort::kAlpha, "\r");
    const ScreenModel& list = bench.LastWaitScreen();
    EXPECT_EQ(ListingBench::FileNumbersOn(list, NumberColumnOf(version)),
              (std::vector<long>{2, 4, 5, 3, 1}));
    EXPECT_TRUE(list.RowText(3).find("<<ALPHA>>") != std::string::npos);
  }
}

TEST(VendorListingOrderTest, TheSortScreenOfEachVersion) {
  struct Case {
    ListingProgram version;
    std::string progress;  // row 12 from column 12
    int messageColumn;     // of "Done..."
  };
  const Case cases[] = {
      {ListingProgram::kVendfile, "Reading record#:  3 ", 36},
      {ListingProgram::kPayadd, std::string(20, ' '), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.version));
    ListingBench bench;
    bench.AddNumbered(3);
    // The sort screen stands only for the pause after "Done...".
    std::vector<ScreenModel> atPauses;
    // Must be set before the listing runs. It stores a copy of the screen, since the machine's own
    // screen is drawn over later.
    bench.machine.events.observer = [&](const std::string&) {
      atPauses.push_back(bench.machine.screen);
    };
    bench.ShowSorted(c.version, VendorSort::kNumeric, "\r");
    // Also guards the index below: with no event there would be no first screen to read.
    ASSERT_EQ(atPauses.size(), 1u);
    const ScreenModel& sorting = atPauses[0];
    EXPECT_EQ(TextAt(sorting, 3, 34, 12), "NUMERIC SORT");
    EXPECT_EQ(TextAt(sorting, 12, 12, 20), c.progress);
    EXPECT_EQ(TextAt(sorting, 24, c.messageColumn, 7), "Done...");
  }
}

}  // namespace
}  // namespace duebook
