#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Cp437.h"
#include "platform/ScreenModel.h"

namespace duebook {

// What a test reads back from the screen: text as a person sees it, colours per cell.

// The glyphs of length cells from (row, column), as UTF-8.
inline std::string TextAt(const ScreenModel& screen, int row, int column, int length) {
  return Cp437ToUtf8(screen.RowBytes(row).substr(static_cast<std::size_t>(column - 1),
                                                 static_cast<std::size_t>(length)));
}

// The column where text centred on a row starts: (80 - length) / 2.
inline int CentredColumn(std::string_view text) {
  return (ScreenModel::kColumns - static_cast<int>(text.size())) / 2;
}

// The cells where text stands when it is centred on row: equal to text when it is.
inline std::string CentredOn(const ScreenModel& screen, int row, std::string_view text) {
  return TextAt(screen, row, CentredColumn(text), static_cast<int>(text.size()));
}
inline bool ShowsCentred(const ScreenModel& screen, int row, std::string_view text) {
  return CentredOn(screen, row, text) == text;
}

// How many of the screens show text from (row, column): how often a prompt was asked or a
// message shown.
inline int CountShowing(const std::vector<ScreenModel>& screens, int row, int column,
                        std::string_view text) {
  return static_cast<int>(std::count_if(screens.begin(), screens.end(), [&](const ScreenModel& s) {
    return TextAt(s, row, column, static_cast<int>(text.size())) == text;
  }));
}

// Whether text stands anywhere on the screen.
inline bool Shows(const ScreenModel& screen, std::string_view text) {
  return screen.Text().find(text) != std::string::npos;
}

// Trailing blanks removed, for comparing a row's text.
inline std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Texts placed at their columns (counted from 1) on one line, blanks between, as a row reads
// from column 1.
inline std::string Placed(std::initializer_list<std::pair<int, std::string_view>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

// (foreground, background) of one cell.
inline std::pair<int, int> ColoursAt(const ScreenModel& screen, int row, int column) {
  return {screen.ForegroundAt(row, column), screen.BackgroundAt(row, column)};
}

// Whether every cell from column first to column last of row has the colours.
inline bool RowHasColours(const ScreenModel& screen, int row, int first, int last,
                          std::pair<int, int> colours) {
  for (int c = first; c <= last; ++c) {
    if (ColoursAt(screen, row, c) != colours) return false;
  }
  return true;
}

// Whether the whole screen is blank.
inline bool ScreenIsBlank(const ScreenModel& screen) {
  for (int r = 1; r <= ScreenModel::kRows; ++r) {
    if (screen.RowBytes(r) != std::string(ScreenModel::kColumns, ' ')) return false;
  }
  return true;
}

}  // namespace duebook
