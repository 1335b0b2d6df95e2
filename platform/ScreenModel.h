#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace duebook {

// One character cell: a code page 437 byte and a PC colour attribute (background in the
// high nibble, foreground in the low nibble).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// The 25x80 text screen that every program draws into. It knows nothing of terminals: the
// real platform presents it at the output edge, the headless one lets tests read it back.
// Rows and columns count from 1.
class ScreenModel {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  ScreenModel();

  // Colours for the text written next and for Clear: foreground 0-15, background 0-15
  // (values are taken modulo 16).
  void SetColours(int foreground, int background);
  void SetBorder(int colour) { border_ = colour & 15; }
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  int Border() const { return border_; }

  // Fills every cell with a blank in the current colours and puts the cursor at (1, 1).
  void Clear();

  // Moves the cursor. A position outside the screen throws PlatformError(IllegalFunctionCall).
  void Locate(int row, int column);

  // Writes bytes at the cursor in the current colours; the cursor moves behind the last one.
  // A byte written past column 80 goes to column 1 of the next row, and past row 25 the screen
  // scrolls up one row. Every byte is a glyph: none moves the cursor by itself.
  void Write(std::string_view bytes);

  // Moves the cursor to column 1 of the next row, scrolling up at the bottom.
  void NewLine();

  int CursorRow() const { return row_; }
  // May be 81 when the last write filled column 80; the next byte then starts a new row.
  int CursorColumn() const { return column_; }
  // The cursor is hidden unless a line is being typed, as on the PC while a program runs.
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
  bool CursorVisible() const { return cursorVisible_; }

  const Cell& At(int row, int column) const;
  int ForegroundAt(int row, int column) const { return At(row, column).attr & 15; }
  int BackgroundAt(int row, int column) const { return At(row, column).attr >> 4; }

  // The bytes of one row, 80 of them.
  std::string RowBytes(int row) const;
  // One row as UTF-8 text, each byte shown as its glyph: what a person sees.
  std::string RowText(int row) const;
  // The whole screen as 25 lines of text, for failure messages.
  std::string Text() const;

  // Counts every change to a cell, so that a presenter can skip unchanged frames.
  std::uint64_t Generation() const { return generation_; }

  // Called each time the screen device (ScreenDeviceChannel) has ended a line. Output to the
  // screen device waits for no key, so whoever presents the model shows each line from here.
  std::function<void()> onDeviceLine;

 private:
  void ScrollUp();
  std::uint8_t Attribute() const;

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int foreground_ = 7;
  int background_ = 0;
  int border_ = 0;
  int row_ = 1;
  int column_ = 1;
  bool cursorVisible_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace duebook
