/*
 * Keeps a grid of character cells and a cursor in memory. Write stamps each byte with the current
 * attribute and calls NewLine when the row is already full; on the last row NewLine calls
 * ScrollUp. Changes to cells raise generation_, while moving the cursor alone does not.
 */
#include "platform/ScreenModel.h"

#include "platform/Cp437.h"
#include "platform/PlatformError.h"

namespace duebook {

ScreenModel::ScreenModel() {
  Clear();
}

void ScreenModel::SetColours(int foreground, int background) {
  foreground_ = foreground & 15;
  background_ = background & 15;
}

std::uint8_t ScreenModel::Attribute() const {
  return static_cast<std::uint8_t>((background_ << 4) | foreground_);
}

void ScreenModel::Clear() {
  for (auto& row : cells_) row.fill(Cell{' ', Attribute()});
  row_ = 1;
  column_ = 1;
  ++generation_;
}

void ScreenModel::Locate(int row, int column) {
  // The check comes before both assignments, so a refused position leaves the cursor where it was.
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    throw PlatformError(ErrorCode::IllegalFunctionCall,
                        "screen position " + std::to_string(row) + "," + std::to_string(column));
  }
  row_ = row;
  column_ = column;
}

void ScreenModel::Write(std::string_view bytes) {
  for (char c : bytes) {
    // The wrap waits for the next byte: filling column 80 of row 25 leaves column_ at 81 and
    // scrolls nothing yet.
    if (column_ > kColumns) NewLine();
    cells_[row_ - 1][column_ - 1] = Cell{static_cast<std::uint8_t>(c), Attribute()};
    ++column_;
  }
  if (!bytes.empty()) ++generation_;
}

void ScreenModel::NewLine() {
  column_ = 1;
  if (row_ == kRows) {
    ScrollUp();
  } else {
    ++row_;
  }
}

void ScreenModel::ScrollUp() {
  // Going from the top down, each row is copied before it is overwritten.
  for (int r = 0; r + 1 < kRows; ++r) cells_[r] = cells_[r + 1];
  cells_[kRows - 1].fill(Cell{' ', Attribute()});
  ++generation_;
}

const Cell& ScreenModel::At(int row, int column) const {
  return cells_[row - 1][column - 1];
}

std::string ScreenModel::RowBytes(int row) const {
  std::string bytes;
  for (const Cell& cell : cells_[row - 1]) bytes += static_cast<char>(cell.ch);
  return bytes;
}

std::string ScreenModel::RowText(int row) const {
  return Cp437ToUtf8(RowBytes(row));
}

std::string ScreenModel::Text() const {
  std::string text;
  for (int r = 1; r <= kRows; ++r) text += RowText(r) + "\n";
  return text;
}

}  // namespace duebook
