#include "toolkit/ReportLine.h"

#include <vector>

namespace duebook {
namespace {

struct Placement {
  std::size_t start;  // 0-based
  std::string_view text;
};

// The text without the blanks that pad it on the right.
std::string_view Visible(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string Joined(const std::vector<Placement>& placed) {
  std::string line;
  for (const Placement& item : placed) {
    line.resize(item.start, ' ');
    line += item.text;
  }
  return line;
}

// Moves the texts left from the end until the last visible character stands at width; false
// when a text would have to start left of the first text's column, the line's margin.
bool PulledBack(std::vector<Placement>& placed, std::size_t width) {
  const std::size_t margin = placed.front().start;
  std::size_t limit = width;  // the texts from here on must end before this position
  for (std::size_t k = placed.size(); k-- > 0;) {
    Placement& item = placed[k];
    item.text = Visible(item.text);
    if (item.start + item.text.size() <= limit) return true;
    if (item.text.size() + margin > limit) return false;
    item.start = limit - item.text.size();
    if (item.start == margin) return k == 0;
    limit = item.start - 1;
  }
  return true;
}

}  // namespace

std::string LaidOut(std::initializer_list<std::pair<int, std::string_view>> items,
                    std::size_t lastColumn) {
  std::vector<Placement> placed;
  std::size_t end = 0;
  for (const auto& [column, text] : items) {
    const std::size_t before = static_cast<std::size_t>(column - 1);
    const std::size_t start = end <= before ? before : end + 1;
    placed.push_back({start, text});
    end = start + text.size();
  }
  std::string line = Joined(placed);
  if (lastColumn == kUnboundedLine || Visible(line).size() <= lastColumn) return line;
  if (!PulledBack(placed, lastColumn)) return std::string(Visible(line).substr(0, lastColumn));
  return Joined(placed);
}

}  // namespace duebook
