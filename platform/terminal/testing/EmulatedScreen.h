#pragma once

#include <vterm.h>

#include <string>
#include <string_view>

namespace duebook {

// The palette index an xterm-like terminal shows for each PC colour 0-15.
inline constexpr int kAnsiOfPc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// What a terminal emulator shows in one cell. Colours are palette indices (ANSI order: 0
// black, 1 red, 2 green, 3 yellow, 4 blue, ..., 8-15 bright), -1 for the default colour.
struct EmulatedCell {
  char32_t glyph = ' ';  // a blank for a cell never written
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool reverse = false;
};

// A 25x80 terminal emulator (libvterm, xterm-like) for tests: fed with what a program sends
// to its terminal, it is read back cell by cell the way a user would see it. Rows and
// columns count from 1.
class EmulatedScreen {
 public:
  EmulatedScreen(int rows = 25, int columns = 80);
  ~EmulatedScreen();
  EmulatedScreen(const EmulatedScreen&) = delete;
  EmulatedScreen& operator=(const EmulatedScreen&) = delete;

  void Feed(std::string_view bytes);
  // Follows a change of the window size.
  void Resize(int rows, int columns);

  EmulatedCell CellAt(int row, int column) const;
  // The glyphs of columns [column, column + length) of a row as UTF-8.
  std::string TextAt(int row, int column, int length) const;
  std::string RowText(int row) const { return TextAt(row, 1, columns_); }
  // The whole screen with row numbers and the cursor position, for failure messages.
  std::string Dump() const;

  int CursorRow() const;
  int CursorColumn() const;
  bool CursorVisible() const { return cursorVisible_; }
  bool AlternateScreen() const { return alternateScreen_; }
  int Bells() const { return bells_; }

  // The bytes a keyboard sends for key in the modes the program has set (cursor keys in
  // application mode send ESC O A, and so on).
  std::string KeyBytes(VTermKey key);

 private:
  static int OnTermProp(VTermProp prop, VTermValue* value, void* self);
  static int OnBell(void* self);
  static void OnOutput(const char* bytes, std::size_t length, void* self);

  int rows_;
  int columns_;
  VTerm* terminal_;
  VTermScreen* screen_;
  VTermScreenCallbacks callbacks_{};
  std::string keyboardOutput_;
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
  int bells_ = 0;
};

}  // namespace duebook
