/*
 * Runs a program's output through a libvterm terminal and reads the resulting cells, cursor and
 * modes back for tests. Bytes enter through Feed; libvterm reports bells and mode changes through
 * static callbacks, which get the object as their last argument and update its fields. Keys go the
 * other way: libvterm encodes them for the current modes and OnOutput collects the bytes in
 * keyboardOutput_. Positions count from 1 outside and from 0 inside libvterm, so the readers shift
 * by one.
 */
#include "platform/terminal/testing/EmulatedScreen.h"

#include <cstdio>

#include "platform/Cp437.h"

namespace duebook {
namespace {

int PaletteIndex(const VTermColor& colour, bool foreground) {
  // The default test comes first because a default colour also carries an RGB or indexed type, and
  // would otherwise be returned as -2 or as a palette index.
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -2;  // an RGB colour: none of ours
}

}  // namespace

EmulatedScreen::EmulatedScreen(int rows, int columns)
    : rows_(rows), columns_(columns), terminal_(vterm_new(rows, columns)) {
  vterm_set_utf8(terminal_, 1);
  vterm_output_set_callback(terminal_, &EmulatedScreen::OnOutput, this);
  screen_ = vterm_obtain_screen(terminal_);
  vterm_screen_enable_altscreen(screen_, 1);
  callbacks_.settermprop = &EmulatedScreen::OnTermProp;
  callbacks_.bell = &EmulatedScreen::OnBell;
  // libvterm keeps the pointers to callbacks_ and to this object, so both must stay at one address
  // as long as the terminal lives.
  vterm_screen_set_callbacks(screen_, &callbacks_, this);
  // The reset follows the registration so that the initial properties it announces reach
  // OnTermProp.
  vterm_screen_reset(screen_, 1);
}

EmulatedScreen::~EmulatedScreen() {
  vterm_free(terminal_);
}

void EmulatedScreen::Feed(std::string_view bytes) {
  vterm_input_write(terminal_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(screen_);
}

void EmulatedScreen::Resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(terminal_, rows, columns);
}

EmulatedCell EmulatedScreen::CellAt(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  EmulatedCell result;
  result.glyph = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
  result.foreground = PaletteIndex(cell.fg, true);
  result.background = PaletteIndex(cell.bg, false);
  result.bold = cell.attrs.bold != 0;
  result.reverse = cell.attrs.reverse != 0;
  return result;
}

std::string EmulatedScreen::TextAt(int row, int column, int length) const {
  std::string text;
  // Columns past the right edge are dropped: on 80 columns, column 78 with length 5 reads only 78,
  // 79 and 80.
  for (int c = column; c < column + length && c <= columns_; ++c) {
    AppendUtf8(text, CellAt(row, c).glyph);
  }
  return text;
}

std::string EmulatedScreen::Dump() const {
  std::string dump;
  char line[32];
  for (int r = 1; r <= rows_; ++r) {
    std::snprintf(line, sizeof line, "%2d|", r);
    dump += line + RowText(r) + "|\n";
  }
  return dump + "cursor at " + std::to_string(CursorRow()) + "," + std::to_string(CursorColumn());
}

int EmulatedScreen::CursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return position.row + 1;
}

int EmulatedScreen::CursorColumn() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return position.col + 1;
}

std::string EmulatedScreen::KeyBytes(VTermKey key) {
  // OnOutput only appends, and libvterm also sends its replies to terminal queries there during
  // Feed, so older bytes must go before the key is encoded.
  keyboardOutput_.clear();
  vterm_keyboard_key(terminal_, key, VTERM_MOD_NONE);
  return keyboardOutput_;
}

int EmulatedScreen::OnTermProp(VTermProp prop, VTermValue* value, void* self) {
  auto* screen = static_cast<EmulatedScreen*>(self);
  if (prop == VTERM_PROP_CURSORVISIBLE) screen->cursorVisible_ = value->boolean != 0;
  if (prop == VTERM_PROP_ALTSCREEN) screen->alternateScreen_ = value->boolean != 0;
  return 1;
}

int EmulatedScreen::OnBell(void* self) {
  ++static_cast<EmulatedScreen*>(self)->bells_;
  return 1;
}

void EmulatedScreen::OnOutput(const char* bytes, std::size_t length, void* self) {
  static_cast<EmulatedScreen*>(self)->keyboardOutput_.append(bytes, length);
}

}  // namespace duebook
