#include "toolkit/SortPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

std::string NameKey(const VendorRecord& vendor) {
  return vendor.vendorName;
}

// The same key taken from the record's bytes, as a listing's sort takes it.
const SortKeyOf kNameKey{30, [](std::string_view bytes, std::string& key) {
                           key = NameKey(VendorRecord::Unpack(bytes));
                         }};

class SortPassTest : public ::testing::Test {
 protected:
  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kVendFile)};
  VendorFile vendors{machine.files};
};

TEST_F(SortPassTest, GivesTheRecordNumbersInKeyOrderAndEqualKeysInFileOrder) {
  // More vendors than a block of the pass holds, their names from a small pool so that many
  // are equal.
  constexpr long kCount = 3000;
  ASSERT_GT(kCount * VendorRecord::kLength, static_cast<long>(kRecordBlockBytes));
  {
    RecordPassWriter<VendorRecord> writer(vendors);
    for (long n = 1; n <= kCount; ++n) {
      writer.Append(NamedVendor("V0001", "NAME " + std::to_string(n * 7919 % 50)));
    }
    writer.Flush();
  }
  std::vector<std::string> keys;
  for (long n = 1; n <= kCount; ++n) keys.push_back(NameKey(vendors.Read(n)));
  std::vector<long> expected(kCount);
  for (long n = 1; n <= kCount; ++n) expected[static_cast<std::size_t>(n - 1)] = n;
  std::stable_sort(expected.begin(), expected.end(), [&keys](long a, long b) {
    return keys[static_cast<std::size_t>(a - 1)] < keys[static_cast<std::size_t>(b - 1)];
  });

  EXPECT_EQ(SortPass(console, RecordView(vendors.Records()), kNameKey,
                     {.showsReadingProgress = false, .centresMessages = true}),
            expected);
}

TEST_F(SortPassTest, AStoppedPassGivesNoRecordNumbersAndStillShowsItsMessages) {
  for (int n = 1; n <= 3; ++n) vendors.Append(NumberedVendor(n));
  std::vector<ScreenModel> atPauses;
  machine.events.observer = [&](const std::string&) { atPauses.push_back(machine.screen); };
  machine.keyboard.TypeAhead(keys::Escape);

  EXPECT_TRUE(SortPass(console, RecordView(vendors.Records()), kNameKey,
                       {.showsReadingProgress = true, .centresMessages = false})
                  .empty());
  ASSERT_EQ(atPauses.size(), 1u);
  EXPECT_EQ(TextAt(atPauses[0], 24, 3, 7), "Done...");
  EXPECT_EQ(Trimmed(TextAt(atPauses[0], 12, 12, 20)), "");
}

// A pass stopped at once over a file big enough to read its second half on a second thread:
// that thread is stopped too, and the pass gives nothing and shows no record read.
TEST_F(SortPassTest, AStoppedPassOfALargeFileStopsItsSecondHalfToo) {
  {
    RecordPassWriter<VendorRecord> writer(vendors);
    for (long n = 1; n <= 5000; ++n) writer.Append(NumberedVendor(static_cast<int>(n % 9000)));
    writer.Flush();
  }
  machine.keyboard.TypeAhead(keys::Escape);
  EXPECT_TRUE(SortPass(console, RecordView(vendors.Records()), kNameKey,
                       {.showsReadingProgress = true, .centresMessages = false})
                  .empty());
  EXPECT_EQ(Trimmed(TextAt(machine.screen, 12, 12, 20)), "");
}

// The reading counter a pause shows is the last record read, however seldom it is written.
TEST_F(SortPassTest, ThePauseAfterTheSortShowsTheLastRecordRead) {
  {
    RecordPassWriter<VendorRecord> writer(vendors);
    for (long n = 1; n <= 3000; ++n) writer.Append(NumberedVendor(static_cast<int>(n % 9000)));
    writer.Flush();
  }
  std::vector<ScreenModel> atPauses;
  machine.events.observer = [&](const std::string&) { atPauses.push_back(machine.screen); };
  SortPass(console, RecordView(vendors.Records()), kNameKey,
           {.showsReadingProgress = true, .centresMessages = false});
  ASSERT_EQ(atPauses.size(), 1u);
  EXPECT_EQ(TextAt(atPauses[0], 12, 12, 24), "Reading record#:  3000  ");
}

}  // namespace
}  // namespace duebook
