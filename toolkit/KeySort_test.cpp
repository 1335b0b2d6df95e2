#include "toolkit/KeySort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace duebook {
namespace {

// The exchange sort the listings have always used, transcribed plainly: a bubble sort whose
// range shrinks to the last exchange, exchanging neighbours only when the later key is less.
void ExchangeSort(SortLists& lists, std::size_t n) {
  std::size_t limit = n;
  std::size_t last = 0;
  do {
    last = 0;
    for (std::size_t j = 1; j + 1 <= limit; ++j) {
      if (lists.sortKeys[j + 1] < lists.sortKeys[j]) {
        std::swap(lists.sortKeys[j], lists.sortKeys[j + 1]);
        std::swap(lists.sortIndex[j], lists.sortIndex[j + 1]);
        last = j;
      }
    }
    limit = last;
  } while (last != 0);
}

SortLists ListsOf(const std::vector<std::string>& keys) {
  SortLists lists;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    lists.Set(i + 1, keys[i], " " + std::to_string(i + 1));
  }
  return lists;
}

std::vector<std::string> Indexes(const SortLists& lists) {
  return {lists.sortIndex.begin() + 1, lists.sortIndex.end()};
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
    SortLists expected = ListsOf(keys);
    ExchangeSort(expected, keys.size());
    SortLists sorted = ListsOf(keys);
    KeySort(sorted, keys.size());
    ASSERT_EQ(sorted.sortKeys, expected.sortKeys) << "round " << round;
    ASSERT_EQ(sorted.sortIndex, expected.sortIndex) << "round " << round;
  }
}

TEST(KeySortTest, OrdersByCharacterCode) {
  SortLists lists = ListsOf({"V0100", "V12  ", "V0012", "v0001", "SMITH", "SMITHSON", "SMITH"});
  KeySort(lists, 7);
  EXPECT_EQ(Indexes(lists), (std::vector<std::string>{" 5", " 7", " 6", " 3", " 1", " 2", " 4"}));
}

TEST(KeySortTest, SortsOnlyTheFirstNEntries) {
  SortLists lists = ListsOf({"C", "B", "A"});
  KeySort(lists, 2);
  EXPECT_EQ(Indexes(lists), (std::vector<std::string>{" 2", " 1", " 3"}));
  KeySort(lists, 1);
  KeySort(lists, 0);
  EXPECT_EQ(Indexes(lists), (std::vector<std::string>{" 2", " 1", " 3"}));
}

TEST(KeySortTest, ListsGrowPastTheOldLimitOf399) {
  std::vector<std::string> keys;
  for (int i = 1000; i > 0; --i) keys.push_back(std::to_string(100000 + i));
  SortLists lists = ListsOf(keys);
  KeySort(lists, keys.size());
  EXPECT_EQ(lists.sortIndex[1], " 1000");
  EXPECT_EQ(lists.sortIndex[1000], " 1");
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
    SortLists expected = ListsOf(keys);
    ExchangeSort(expected, keys.size());
    SortLists sorted = ListsOf(keys);
    KeySort(sorted, keys.size());
    EXPECT_EQ(sorted.sortKeys, expected.sortKeys);
    EXPECT_EQ(sorted.sortIndex, expected.sortIndex);
  }
}

// Long keys of mixed lengths over every byte value, in a list longer than the entries sorted:
// the order of std::stable_sort under the byte comparison, and the entries past n untouched.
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
    SortLists sorted = ListsOf(keys);
    KeySort(sorted, n);
    for (std::size_t r = 0; r < n; ++r) {
      ASSERT_EQ(sorted.sortKeys[r + 1], keys[order[r]]) << "round " << round << ", entry " << r;
      ASSERT_EQ(sorted.sortIndex[r + 1], " " + std::to_string(order[r] + 1));
    }
    for (std::size_t i = n; i < keys.size(); ++i) EXPECT_EQ(sorted.sortKeys[i + 1], keys[i]);
  }
}

}  // namespace
}  // namespace duebook
