#include "platform/terminal/TerminalKeys.h"

#include "platform/Cp437.h"

namespace duebook {

std::optional<Key> DosKeyOf(char32_t typed) {
  if (typed == '\r' || typed == '\n') return keys::Enter;
  if (typed == 127 || typed == 8) return keys::Backspace;
  // A zero byte would read as the start of an extended key.
  if (typed == 0) return std::nullopt;
  // Escape, Tab and the other control keys come through as the byte they type.
  if (typed < 0x80) return Key(1, static_cast<char>(typed));
  if (auto byte = UnicodeToCp437(typed)) return Key(1, static_cast<char>(*byte));
  return std::nullopt;
}

}  // namespace duebook
