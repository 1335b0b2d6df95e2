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

// Where a text stands after a line that ends at end: at its column, or one blank after the
// text before it when that one reaches the column already.
std::size_t StartAfter(std::size_t end, int column) {
  const std::size_t before = static_cast<std::size_t>(column - 1);
  return end <= before ? before : end + 1;
}

void Join(std::string& line, const std::vector<Placement>& placed) {
  line.clear();
  for (const Placement& item : placed) {
    line.resize(item.start, ' ');
    line += item.text;
  }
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
  std::string line;
  LayOut(line, items, lastColumn);
  return line;
}

std::string_view LayOut(std::string& line,
                        std::initializer_list<std::pair<int, std::string_view>> items,
                        std::size_t lastColumn) {
  // The places first, then the line blanked to its length once and each text copied to its
  // place: a listing lays out a line for every record.
  std::size_t length = 0;
  for (const auto& [column, text] : items) length = StartAfter(length, column) + text.size();
  line.assign(length, ' ');
  std::size_t end = 0;
  for (const auto& [column, text] : items) {
    const std::size_t start = StartAfter(end, column);
    text.copy(line.data() + start, text.size());
    end = start + text.size();
  }
  if (lastColumn == kUnboundedLine || Visible(line).size() <= lastColumn) return line;
  // Too long for its last column: the texts' places are worked out again to pull them back.
  std::vector<Placement> placed;
  end = 0;
  for (const auto& [column, text] : items) {
    const std::size_t start = StartAfter(end, column);
    placed.push_back({start, text});
    end = start + text.size();
  }
  if (PulledBack(placed, lastColumn)) {
    Join(line, placed);
  } else {
    line.resize(lastColumn);
  }
  return line;
}

}  // namespace duebook
