#pragma once

#include <string>
#include <utility>

#include "platform/Cp437.h"
#include "platform/ScreenModel.h"

namespace duebook {

// What a test reads back from the screen: text as a person sees it, colours per cell.

// The glyphs of length cells from (row, column), as UTF-8.
inline std::string TextAt(const ScreenModel& screen, int row, int column, int length) {
  return Cp437ToUtf8(screen.RowBytes(row).substr(static_cast<std::size_t>(column - 1),
                                                 static_cast<std::size_t>(length)));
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
