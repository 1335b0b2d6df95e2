#include "toolkit/KeySort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace duebook {
namespace {

constexpr std::size_t kPositionBytes = 4;
// A range this short is sorted by insertion, which beats another counting step.
constexpr std::size_t kInsertionRange = 24;

// Entries of stride bytes laid end to end, compared from byte column on; every entry differs.
class EntrySorter {
 public:
  EntrySorter(unsigned char* entries, std::size_t stride)
      : entries_(entries), stride_(stride), spare_(stride) {}

  void Sort(std::size_t first, std::size_t count, std::size_t column) {
    while (count > kInsertionRange && column < stride_) {
      std::array<std::size_t, 256> counts{};
      for (std::size_t i = first; i < first + count; ++i) ++counts[At(i)[column]];
      if (std::find(counts.begin(), counts.end(), count) != counts.end()) {
        // One byte for all: the column costs one counting step, and so do the columns after it
        // that the range shares.
        column = CommonColumns(first, count, column + 1);
        continue;
      }
      std::array<std::size_t, 256> next{};
      std::array<std::size_t, 256> end{};
      std::size_t start = first;
      for (std::size_t b = 0; b < 256; ++b) {
        next[b] = start;
        start += counts[b];
        end[b] = start;
      }
      // Each entry goes to its byte's part, swapped with the one standing there, until every
      // part holds only its own.
      for (std::size_t b = 0; b < 256; ++b) {
        while (next[b] < end[b]) {
          unsigned char byte = At(next[b])[column];
          while (byte != b) {
            Swap(next[b], next[byte]++);
            byte = At(next[b])[column];
          }
          ++next[b];
        }
      }
      std::size_t part = first;
      for (std::size_t b = 0; b < 256; ++b) {
        if (counts[b] > 1) Sort(part, counts[b], column + 1);
        part += counts[b];
      }
      return;
    }
    InsertionSort(first, count, column);
  }

 private:
  unsigned char* At(std::size_t i) const { return entries_ + i * stride_; }

  // Word by word: the entries are a few dozen bytes, too short to gain from a copy call each.
  void Swap(std::size_t a, std::size_t b) {
    unsigned char* x = At(a);
    unsigned char* y = At(b);
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= stride_; i += sizeof(std::uint64_t)) {
      std::uint64_t u = 0;
      std::uint64_t v = 0;
      std::memcpy(&u, x + i, sizeof u);
      std::memcpy(&v, y + i, sizeof v);
      std::memcpy(x + i, &v, sizeof v);
      std::memcpy(y + i, &u, sizeof u);
    }
    for (; i < stride_; ++i) std::swap(x[i], y[i]);
  }

  // The first column from column on where the entries of the range differ.
  std::size_t CommonColumns(std::size_t first, std::size_t count, std::size_t column) const {
    std::size_t common = stride_;
    const unsigned char* head = At(first);
    for (std::size_t i = first + 1; i < first + count && common > column; ++i) {
      const unsigned char* entry = At(i);
      std::size_t c = column;
      while (c < common && entry[c] == head[c]) ++c;
      common = c;
    }
    return common;
  }

  void InsertionSort(std::size_t first, std::size_t count, std::size_t column) {
    const std::size_t rest = stride_ - column;
    for (std::size_t i = first + 1; i < first + count; ++i) {
      if (std::memcmp(At(i - 1) + column, At(i) + column, rest) < 0) continue;
      std::memcpy(spare_.data(), At(i), stride_);
      std::size_t j = i;
      for (; j > first && std::memcmp(At(j - 1) + column, spare_.data() + column, rest) > 0; --j) {
        std::memcpy(At(j), At(j - 1), stride_);
      }
      std::memcpy(At(j), spare_.data(), stride_);
    }
  }

  unsigned char* entries_;
  std::size_t stride_;
  std::vector<unsigned char> spare_;
};

// The eight bytes at bytes as one number, the first byte the most significant.
std::uint64_t WordAt(const unsigned char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
  return word;
}

// Whether the compared bytes of entry x sort before those of entry y. The first eight, read as
// one number, decide most pairs of a merge without a call.
bool ComesBefore(const unsigned char* x, const unsigned char* y, std::size_t compared) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  if (compared >= kWord) {
    const std::uint64_t u = WordAt(x);
    const std::uint64_t v = WordAt(y);
    if (u != v) return u < v;
    return std::memcmp(x + kWord, y + kWord, compared - kWord) < 0;
  }
  return std::memcmp(x, y, compared) < 0;
}

}  // namespace

SortKeys::SortKeys(std::size_t width) : width_(width), stride_(width + 1 + kPositionBytes) {
  if (width > kLongestKey) {
    throw std::invalid_argument("sort key of " + std::to_string(width) + " bytes");
  }
}

void SortKeys::Add(std::string_view key) {
  if (key.size() > width_) {
    throw std::invalid_argument(std::to_string(key.size()) + "-byte key for a sort of " +
                                std::to_string(width_));
  }
  const std::size_t position = Count();
  if (position > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("more keys than a sort takes");
  }
  const std::size_t at = bytes_.size();
  bytes_.resize(at + stride_);
  unsigned char* entry = bytes_.data() + at;
  std::memcpy(entry, key.data(), key.size());
  // A key and the same key with zero bytes after it read alike up to here; the shorter comes
  // first, as the byte comparison puts it. The position, most significant byte first, keeps
  // equal keys in the order added.
  entry[width_] = static_cast<unsigned char>(key.size());
  for (std::size_t b = 0; b < kPositionBytes; ++b) {
    entry[width_ + 1 + b] = static_cast<unsigned char>(position >> (8 * (kPositionBytes - 1 - b)));
  }
}

void SortKeys::Sort() {
  if (Count() > 1) EntrySorter(bytes_.data(), stride_).Sort(0, Count(), 0);
}

std::size_t SortKeys::PositionAt(std::size_t i) const {
  const unsigned char* position = bytes_.data() + i * stride_ + width_ + 1;
  std::size_t value = 0;
  for (std::size_t b = 0; b < kPositionBytes; ++b) value = value << 8 | position[b];
  return value;
}

std::vector<std::size_t> KeySort(SortKeys keys) {
  keys.Sort();
  std::vector<std::size_t> order(keys.Count());
  for (std::size_t r = 0; r < order.size(); ++r) order[r] = keys.PositionAt(r);
  return order;
}

std::vector<std::size_t> MergedOrder(SortKeys first, SortKeys second) {
  if (first.width_ != second.width_) {
    throw std::invalid_argument("merge of sorts of " + std::to_string(first.width_) + " and " +
                                std::to_string(second.width_) + " bytes");
  }
  const std::size_t firstCount = first.Count();
  const std::size_t secondCount = second.Count();
  // The key and its length byte decide; on equal ones the first block's key comes first.
  const std::size_t compared = first.width_ + 1;
  std::vector<std::size_t> order;
  order.reserve(firstCount + secondCount);
  std::size_t a = 0;
  std::size_t b = 0;
  while (a < firstCount && b < secondCount) {
    if (ComesBefore(second.bytes_.data() + b * second.stride_,
                    first.bytes_.data() + a * first.stride_, compared)) {
      order.push_back(firstCount + second.PositionAt(b++));
    } else {
      order.push_back(first.PositionAt(a++));
    }
  }
  for (; a < firstCount; ++a) order.push_back(first.PositionAt(a));
  for (; b < secondCount; ++b) order.push_back(firstCount + second.PositionAt(b));
  return order;
}

}  // namespace duebook
