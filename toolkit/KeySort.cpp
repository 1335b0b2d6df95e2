#include "toolkit/KeySort.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace duebook {

void SortLists::Set(std::size_t i, std::string key, std::string recordNumber) {
  if (sortKeys.size() <= i) sortKeys.resize(i + 1);
  if (sortIndex.size() <= i) sortIndex.resize(i + 1);
  sortKeys[i] = std::move(key);
  sortIndex[i] = std::move(recordNumber);
}

void KeySort(SortLists& lists, std::size_t n) {
  if (n < 2) return;
  // Sort positions, then move the entries once: a stable sort keeps equal keys in order,
  // which is exactly what never exchanging equal neighbours gives. std::string compares its
  // bytes as unsigned characters, the character-code order.
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{1});
  std::stable_sort(order.begin(), order.end(), [&lists](std::size_t a, std::size_t b) {
    return lists.sortKeys[a] < lists.sortKeys[b];
  });
  std::vector<std::string> keys(n), index(n);
  for (std::size_t i = 0; i < n; ++i) {
    keys[i] = std::move(lists.sortKeys[order[i]]);
    index[i] = std::move(lists.sortIndex[order[i]]);
  }
  std::move(keys.begin(), keys.end(), lists.sortKeys.begin() + 1);
  std::move(index.begin(), index.end(), lists.sortIndex.begin() + 1);
}

}  // namespace duebook
