#pragma once

#include <cstddef>
#include <string_view>

namespace duebook {

// The two parts of the user manual, compiled in from guide/manual/part1.txt and part2.txt.
// A part is lines ended by a line feed: ordinary lines of at most 76 characters, "FF" where a
// printed page ends, and "END" as its last line.
std::string_view ManualPartOne();
std::string_view ManualPartTwo();

// What a line of the manual is.
enum class ManualLineKind { kText, kPageEnd, kEnd };

struct ManualLine {
  ManualLineKind kind;
  std::string_view text;  // the line without its line feed
};

// Reads a part of the manual line by line from its first line; the position only moves
// forward until Rewind. Past the last line it reads "END", so a text that lacks its "END"
// still ends.
class ManualReader {
 public:
  explicit ManualReader(std::string_view text) : text_(text) {}

  ManualLine Next();
  void Rewind() { position_ = 0; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace duebook
