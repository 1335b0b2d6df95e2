#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace duebook {

// A line without a last column: printed lines, which the printer takes at any length.
inline constexpr std::size_t kUnboundedLine = 0;

// One report line from column 1: each text at its column, or one blank after the text before
// it when that one reaches the column already. So an amount too wide for its column pushes the
// rest of the line to the right instead of being cut or written over.
//
// With a last column (a screen row inside its frame), a line that would run past it is pulled
// back instead: from the end, each text moves left just enough to end before the next one
// with one blank between, the blanks that pad a field not counted, and none left of the first
// text's column. Only a line whose texts cannot fit even so is cut at the last column.
std::string LaidOut(std::initializer_list<std::pair<int, std::string_view>> items,
                    std::size_t lastColumn = kUnboundedLine);

// The same line laid out in line, whose room is kept from one line to the next, so that a run
// that prints a line a record makes no allocation for each; the line as laid out.
std::string_view LayOut(std::string& line,
                        std::initializer_list<std::pair<int, std::string_view>> items,
                        std::size_t lastColumn = kUnboundedLine);

}  // namespace duebook
