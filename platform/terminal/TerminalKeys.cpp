#include "platform/terminal/TerminalKeys.h"

#include <ncurses.h>

#include <utility>
#include <vector>

#include "platform/Cp437.h"

namespace duebook {
namespace {

// The keypad's corner keys (A1, A3, C1, C3) are Home, PgUp, End and PgDn, as on a PC.
const std::vector<std::pair<int, Key>>& FunctionKeys() {
  static const std::vector<std::pair<int, Key>> table = {
      {KEY_UP, keys::Up},
      {KEY_DOWN, keys::Down},
      {KEY_LEFT, keys::Left},
      {KEY_RIGHT, keys::Right},
      {KEY_HOME, keys::Home},
      {KEY_A1, keys::Home},
      {KEY_END, keys::End},
      {KEY_C1, keys::End},
      {KEY_PPAGE, keys::PageUp},
      {KEY_A3, keys::PageUp},
      {KEY_NPAGE, keys::PageDown},
      {KEY_C3, keys::PageDown},
      {KEY_IC, keys::Insert},
      {KEY_DC, keys::Delete},
      {KEY_ENTER, keys::Enter},
      {KEY_BACKSPACE, keys::Backspace},
      {KEY_F(1), keys::Function(1)},
      {KEY_F(2), keys::Function(2)},
      {KEY_F(3), keys::Function(3)},
      {KEY_F(4), keys::Function(4)},
      {KEY_F(5), keys::Function(5)},
      {KEY_F(6), keys::Function(6)},
      {KEY_F(7), keys::Function(7)},
      {KEY_F(8), keys::Function(8)},
      {KEY_F(9), keys::Function(9)},
      {KEY_F(10), keys::Function(10)},
  };
  return table;
}

}  // namespace

std::optional<Key> DosKeyOf(bool functionKey, std::uint32_t code) {
  if (functionKey) {
    for (const auto& [cursesCode, key] : FunctionKeys()) {
      if (static_cast<std::uint32_t>(cursesCode) == code) return key;
    }
    return std::nullopt;
  }
  if (code == '\r' || code == '\n') return keys::Enter;
  if (code == 127 || code == 8) return keys::Backspace;
  // A zero byte would read as the start of an extended key.
  if (code == 0) return std::nullopt;
  // Escape, Tab and the other control keys come through as the byte they type.
  if (code < 0x80) return Key(1, static_cast<char>(code));
  if (auto byte = UnicodeToCp437(code)) return Key(1, static_cast<char>(*byte));
  return std::nullopt;
}

}  // namespace duebook
