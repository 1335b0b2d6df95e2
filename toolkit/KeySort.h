#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace duebook {

// The work lists of a sorted listing: entry i of sortKeys is the key of one record, entry i
// of sortIndex that record's number as text in the standard number format (" 12"). Entries 1
// to n are used, entry 0 never; the lists grow with the file, so any number of records fits.
struct SortLists {
  std::vector<std::string> sortKeys = std::vector<std::string>(1);
  std::vector<std::string> sortIndex = std::vector<std::string>(1);

  // Sets entry i (from 1) of both lists, growing them when i lies past their end.
  void Set(std::size_t i, std::string key, std::string recordNumber);
};

// Sorts entries 1 to n of sortKeys ascending, moving the entries of sortIndex along. Keys
// compare byte by byte by character code (upper case before lower case, a blank before any
// letter or digit, a key that begins another first). Equal keys keep their order, so records
// with equal keys stay in file order: the order an exchange sort of neighbours gives. n of 0
// or 1 leaves the lists as they are; n must not exceed the entries set.
//
// A radix sort of the keys as fixed-width bytes, in time proportional to n times the key
// width (columns where every key has the same byte cost one counting step, no pass). Beyond
// the lists it takes 2 * n * (w + 8) bytes for two copies of the keys laid end to end, w the
// longest key's length, w * 256 counters of 8 bytes, and 2 * n moved strings for the result.
void KeySort(SortLists& lists, std::size_t n);

}  // namespace duebook
