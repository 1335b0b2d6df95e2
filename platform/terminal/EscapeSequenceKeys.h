#pragma once

#include <optional>
#include <string_view>

#include "platform/Keyboard.h"

namespace duebook {

// The bytes of a control sequence (CSI is ESC [, SS3 is ESC O): parameters, then intermediates,
// then one final byte.
constexpr bool IsParameterByte(char32_t c) {
  return c >= 0x30 && c <= 0x3F;
}
constexpr bool IsIntermediateByte(char32_t c) {
  return c >= 0x20 && c <= 0x2F;
}
constexpr bool IsFinalByte(char32_t c) {
  return c >= 0x40 && c <= 0x7E;
}

// The DOS key for a whole escape sequence that a key sent (from ESC [ or ESC O on), in any of
// the forms of xterm, rxvt, the Linux console, tmux and screen, with or without a modifier;
// the modifier is not kept, so Ctrl-Home is Home. Nothing for any other sequence.
std::optional<Key> DosKeyOfSequence(std::string_view sequence);

}  // namespace duebook
