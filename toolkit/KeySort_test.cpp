#include "toolkit/KeySort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace duebook {
namespace {

// The exchange sort the listings have always used, transcribed plainly: a bubble sort whose
// range shrinks to the last exchange, exchanging neighbours only when the later key is less.
// The positions of the keys move along with them.
std::vector<std::size_t> ExchangeSort(std::vector<std::string> keys) {
  std::vector<std::size_t> positions(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) positions[i] = i;
  std::size_t limit = keys.size();
  std::size_t last = 0;
  do {
    last = 0;
    for (std::size_t j = 0; j + 1 < limit; ++j) {
      if (keys[j + 1] < keys[j]) {
        std::swap(keys[j], keys[j + 1]);
        std::swap(positions[j], positions[j + 1]);
        last = j + 1;
      }
    }
    limit = last;
  } while (last != 0);
  return positions;
}

using Positions = std::vector<std::size_t>;

// KeySort of the keys, as wide as the longest of them.
Positions Sorted(std::span<const std::string> keys) {
  std::size_t width = 0;
  for (const std::string& key : keys) width = std::max(width, key.size());
  SortKeys sortKeys(width);
  sortKeys.Reserve(keys.size());
  for (const std::string& key : keys) sortKeys.Add(key);
  return KeySort(std::move(sortKeys));
}

TEST(KeySortTest, GivesTheExchangeSortOrderOnRandomKeysWithManyDuplicates) {
  std::mt19937 random(20261222);
  // A small alphabet of blanks, digits, both cases and a byte above 127 makes many equal keys
  // and equal prefixes.
  const std::string alphabet = " 0Vv\xe9";
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> keys(300);
    for (std::string& key : keys) {
      std::size_t length = std::uniform_int_distribution<std::size_t>(0, 3)(random);
      for (std::size_t c = 0; c < length; ++c) {
        key += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
      }
    }
    ASSERT_EQ(Sorted(keys), ExchangeSort(keys)) << "round " << round;
  }
}

TEST(KeySortTest, OrdersByCharacterCode) {
  const std::vector<std::string> keys = {"V0100", "V12  ",    "V0012", "v0001",
                                         "SMITH", "SMITHSON", "SMITH"};
  EXPECT_EQ(Sorted(keys), (Positions{4, 6, 5, 2, 0, 1, 3}));
}

TEST(KeySortTest, SortsOnlyTheFirstNKeys) {
  const std::vector<std::string> keys = {"C", "B", "A"};
  EXPECT_EQ(Sorted(std::span(keys).first(2)), (Positions{1, 0}));
  EXPECT_EQ(Sorted(std::span(keys).first(1)), (Positions{0}));
  EXPECT_EQ(Sorted(std::span(keys).first(0)), Positions{});
}

TEST(KeySortTest, SortsPastTheOldLimitOf399) {
  std::vector<std::string> keys;
  for (int i = 1000; i > 0; --i) keys.push_back(std::to_string(100000 + i));
  const Positions order = Sorted(keys);
  ASSERT_EQ(order.size(), 1000u);
  EXPECT_EQ(order[0], 999u);
  EXPECT_EQ(order[999], 0u);
}

// The order of the byte comparison itself, on keys chosen where a sort of fixed-width bytes
// could go wrong: zero bytes inside and at the end of a key, keys that begin others, bytes
// above 127, empty keys, every key equal.
TEST(KeySortTest, KeepsTheByteComparisonOrderWhereFixedWidthBytesCouldMisleadIt) {
  using namespace std::string_literals;
  const std::vector<std::vector<std::string>> cases = {
      {"ab"s, "ab\0"s, "a"s, "ab\0\0"s, "\0"s, ""s, "ab\0"s, "a\0b"s, "b"s, ""s},
      {"\xff"s, "\x80"s, "\x7f"s, "z"s, "\xff\0"s, "\xff"s},
      {"SAME"s, "SAME"s, "SAME"s, "SAME"s},
      {""s, ""s, ""s},
      {"V0012"s, "V0012 "s, "V0012"s, "V001"s, "V0012\x01"s},
  };
  for (const std::vector<std::string>& keys : cases) {
    EXPECT_EQ(Sorted(keys), ExchangeSort(keys));
  }
}

// Long keys of mixed lengths over every byte value, in a list longer than the keys sorted: the
// order of std::stable_sort under the byte comparison, and no position past n.
TEST(KeySortTest, GivesTheStableByteOrderOnLongKeysOfEveryByte) {
  std::mt19937 random(16);
  for (int round = 0; round < 10; ++round) {
    std::vector<std::string> keys(2000);
    for (std::string& key : keys) {
      const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 40)(random);
      // Few distinct bytes in the first places make long runs of equal prefixes.
      for (std::size_t c = 0; c < length; ++c) {
        const int top = c < 3 ? 2 : 255;
        key += static_cast<char>(std::uniform_int_distribution<int>(0, top)(random));
      }
    }
    const std::size_t n = keys.size() - 10;
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    ASSERT_EQ(Sorted(std::span(keys).first(n)), order) << "round " << round;
  }
}

// Many keys that share long prefixes and equal keys in long runs: ranges big enough to be sorted
// by their bytes, down to the columns the keys share and to the positions of equal keys.
TEST(KeySortTest, GivesTheStableOrderOnLargeRangesOfSharedPrefixesAndEqualKeys) {
  std::mt19937 random(29);
  std::vector<std::string> keys(20000);
  for (std::string& key : keys) {
    const int pick = std::uniform_int_distribution<int>(0, 40)(random);
    key = "PAYEE " + std::to_string(pick) + std::string(pick % 3 == 0 ? 20 : 3, ' ');
  }
  std::vector<std::size_t> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  EXPECT_EQ(Sorted(keys), order);
}

// The keys split in two at split, each part sorted on its own and the two merged.
Positions SortedInTwo(std::span<const std::string> keys, std::size_t split, std::size_t width) {
  SortKeys first(width);
  SortKeys second(width);
  for (std::size_t i = 0; i < keys.size(); ++i) (i < split ? first : second).Add(keys[i]);
  first.Sort();
  second.Sort();
  return MergedOrder(std::move(first), std::move(second));
}

// Two halves sorted apart and merged give the order of one sort of all: equal keys on both
// sides keep file order, a key that begins another stays before it, and either half may be
// empty.
TEST(KeySortTest, TwoHalvesMergedGiveTheOrderOfOneSort) {
  using namespace std::string_literals;
  std::mt19937 random(7);
  std::vector<std::string> keys(500);
  for (std::string& key : keys) {
    key = std::string(std::uniform_int_distribution<std::size_t>(0, 3)(random), 'A');
    if (key.size() == 3) key += static_cast<char>(std::uniform_int_distribution<int>(0, 2)(random));
  }
  for (std::size_t split : {std::size_t{0}, std::size_t{1}, std::size_t{250}, std::size_t{499},
                            std::size_t{500}}) {
    EXPECT_EQ(SortedInTwo(keys, split, 4), Sorted(keys)) << "split at " << split;
  }
  const std::vector<std::string> beginsAnother = {"AB"s, "AB\0"s, "A"s, "AB\0"s, "AB"s, "A"s};
  EXPECT_EQ(SortedInTwo(beginsAnother, 3, 3), ExchangeSort(beginsAnother));
  EXPECT_THROW(MergedOrder(SortKeys(3), SortKeys(4)), std::invalid_argument);
}

// Keys of more than eight bytes, which the merge compares eight at a time first: they differ
// before the eighth byte and after it, in bytes above 127 too, and in their length alone.
TEST(KeySortTest, TwoHalvesOfWideKeysMergedGiveTheOrderOfOneSort) {
  std::mt19937 random(11);
  const std::string bytes = {'A', ' ', '\x7f', '\x80', '\xff'};
  std::vector<std::string> keys(600);
  for (std::string& key : keys) {
    key.resize(std::uniform_int_distribution<std::size_t>(6, 12)(random), 'A');
    // Mostly the same first bytes, so that many pairs are told apart after the eighth.
    for (std::size_t i = 0; i < key.size(); ++i) {
      if (i >= 7 || std::uniform_int_distribution<int>(0, 5)(random) == 0) {
        key[i] = bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)];
      }
    }
  }
  for (std::size_t split : {std::size_t{1}, std::size_t{300}, std::size_t{599}}) {
    EXPECT_EQ(SortedInTwo(keys, split, 12), Sorted(keys)) << "split at " << split;
  }
}

TEST(KeySortTest, RefusesAKeyWiderThanItsSortAndASortWiderThanTheLongestKey) {
  SortKeys keys(4);
  keys.Add("ABCD");
  EXPECT_THROW(keys.Add("ABCDE"), std::invalid_argument);
  EXPECT_EQ(keys.Count(), 1u);
  EXPECT_THROW(SortKeys(SortKeys::kLongestKey + 1), std::invalid_argument);
}

}  // namespace
}  // namespace duebook
