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

}  // namespace
}  // namespace duebook
