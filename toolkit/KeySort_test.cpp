#include "toolkit/KeySort.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace duebook
