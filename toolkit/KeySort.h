#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace duebook {

// The keys of a sort, each of at most width bytes (width up to 255), laid end to end in one
// block in the order they are added: width bytes of the key, zero bytes after a shorter one, its
// length and its position. A listing of a million records keeps nothing else of them while it
// sorts.
class SortKeys {
 public:
  static constexpr std::size_t kLongestKey = 255;

  // std::invalid_argument for a width beyond kLongestKey.
  explicit SortKeys(std::size_t width);

  // Makes room for count keys in all, so that a block of a known count is allocated once.
  void Reserve(std::size_t count) { bytes_.reserve(count * stride_); }

  // Adds the next key; std::invalid_argument for one longer than the width, std::length_error
  // past 2^32 - 1 keys.
  void Add(std::string_view key);

  std::size_t Count() const { return bytes_.size() / stride_; }

  // Puts the keys in the order KeySort gives, in place, so that two halves of one sort can be
  // sorted at once, each on its own thread, and then merged (MergedOrder).
  void Sort();

 private:
  friend std::vector<std::size_t> KeySort(SortKeys keys);

// The order KeySort gives to the keys of first followed by those of second, of one width, from
// the two sorted (SortKeys::Sort): the positions of second's keys count on from first's, and of
// equal keys first's come first. It frees both blocks.
std::vector<std::size_t> MergedOrder(SortKeys first, SortKeys second);
  friend std::vector<std::size_t> MergedOrder(SortKeys first, SortKeys second);

  // The position of the key at place i of the block.
  std::size_t PositionAt(std::size_t i) const;

  std::size_t width_;
  std::size_t stride_;  // width_ + the length byte + 4 bytes of position
  std::vector<unsigned char> bytes_;
};

// The order of keys sorted ascending: the positions (from 0, in the order they were added) of
// the least key first, of the greatest last. Keys compare byte by byte by character code (upper
// case before lower case, a blank before any letter or digit, a key that begins another first).
// Equal keys keep their order, so records with equal keys stay in file order: the order an
// exchange sort of neighbours gives.
//
// A radix sort from the first byte in place (each key's length and position are sorted with it,
// so that every entry differs and equal keys come out in the order added), in time
// proportional to n times the bytes that tell the keys apart. It takes no memory beyond the
// keys' block, which it frees, and the n positions of the result.
std::vector<std::size_t> KeySort(SortKeys keys);

// The order KeySort gives to the keys of first followed by those of second, of one width, from
// the two sorted (SortKeys::Sort): the positions of second's keys count on from first's, and of
// equal keys first's come first. It frees both blocks.
std::vector<std::size_t> MergedOrder(SortKeys first, SortKeys second);

}  // namespace duebook
