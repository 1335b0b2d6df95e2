#pragma once

#include <optional>

#include "platform/Keyboard.h"

namespace duebook {

// The DOS key for a character typed at the terminal (a Unicode code point): Enter, Backspace,
// the other control keys as the byte they type, and every other character as its code page 437
// byte. Nothing when code page 437 has no such character; such keys are dropped.
std::optional<Key> DosKeyOf(char32_t typed);

}  // namespace duebook
