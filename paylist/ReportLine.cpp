/*
 * Builds one report line by appending the items in the order given, padding with blanks between
 * them.
 */
#include "paylist/ReportLine.h"

namespace duebook {

std::string LaidOut(std::initializer_list<std::pair<int, std::string_view>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    const std::size_t before = static_cast<std::size_t>(column - 1);
    // Column 4 needs 3 characters before it: "ABC" stays as it is, "ABCDE" gains one blank.
    line.resize(line.size() <= before ? before : line.size() + 1, ' ');
    line += text;
  }
  return line;
}

}  // namespace duebook
