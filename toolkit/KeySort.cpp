#include "toolkit/KeySort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace duebook {
namespace {

using Counts = std::array<std::size_t, 256>;

// Turns counts into the first slot of each value, in value order.
void StartsOf(Counts& counts) {
  std::size_t start = 0;
  for (std::size_t& count : counts) start += std::exchange(count, start);
}

}  // namespace

std::vector<std::size_t> KeySort(std::span<const std::string> keys) {
  const std::size_t n = keys.size();
  if (n < 2) return std::vector<std::size_t>(n);
  // Each key is laid out as width bytes, a shorter one followed by zero bytes, then its
  // position. Padded keys order as the keys themselves except that a key and the same key with
  // zero bytes added read alike; sorting by length first (the least significant step) puts the
  // shorter one first, as the byte comparison does.
  std::size_t width = 0;
  std::vector<std::size_t> byLength;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t length = keys[i].size();
    if (length >= byLength.size()) byLength.resize(length + 1);
    ++byLength[length];
    width = std::max(width, length);
  }
  std::size_t start = 0;
  for (std::size_t& count : byLength) start += std::exchange(count, start);

  const std::size_t stride = width + sizeof(std::size_t);
  std::vector<unsigned char> from(n * stride);
  std::vector<unsigned char> to(n * stride);
  std::vector<Counts> columns(width, Counts{});
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& key = keys[i];
    unsigned char* slot = from.data() + byLength[key.size()]++ * stride;
    std::memcpy(slot, key.data(), key.size());
    std::memcpy(slot + width, &i, sizeof i);
    for (std::size_t c = 0; c < key.size(); ++c) ++columns[c][slot[c]];
  }
  // The zero bytes after the shorter keys, counted once per column.
  for (std::size_t c = 0; c < width; ++c) {
    std::size_t counted = 0;
    for (std::size_t count : columns[c]) counted += count;
    columns[c][0] += n - counted;
  }

  // From the last column to the first, each a stable counting sort; a column where every key
  // has the same byte leaves the order as it is.
  for (std::size_t c = width; c-- > 0;) {
    Counts& counts = columns[c];
    if (std::find(counts.begin(), counts.end(), n) != counts.end()) continue;
    StartsOf(counts);
    const unsigned char* record = from.data();
    for (std::size_t r = 0; r < n; ++r, record += stride) {
      std::memcpy(to.data() + counts[record[c]]++ * stride, record, stride);
    }
    from.swap(to);
  }

  std::vector<std::size_t> order(n);
  const unsigned char* record = from.data() + width;
  for (std::size_t r = 0; r < n; ++r, record += stride)
    std::memcpy(&order[r], record, sizeof order[r]);
  return order;
}

}  // namespace duebook
