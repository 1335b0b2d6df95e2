#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace duebook {

// The order of keys sorted ascending: the positions in keys (from 0) of the least key first,
// of the greatest last. Keys compare byte by byte by character code (upper case before lower
// case, a blank before any letter or digit, a key that begins another first). Equal keys keep
// their order, so records with equal keys stay in file order: the order an exchange sort of
// neighbours gives.
//
// A radix sort of the keys as fixed-width bytes, in time proportional to n times the key
// width (columns where every key has the same byte cost one counting step, no pass). Beyond
// the keys it takes 2 * n * (w + 8) bytes for two copies of the keys laid end to end, w the
// longest key's length, w * 256 counters of 8 bytes, and the n positions of the result.
std::vector<std::size_t> KeySort(std::span<const std::string> keys);

}  // namespace duebook
