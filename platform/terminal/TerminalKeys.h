#pragma once

#include <cstdint>
#include <optional>

#include "platform/Keyboard.h"

namespace duebook {

// The DOS key for what curses read with get_wch: a function key code (KEY_UP, KEY_F(1), ...)
// when functionKey is true, else a typed character. Nothing when the key has no DOS
// counterpart; such keys are dropped.
std::optional<Key> DosKeyOf(bool functionKey, std::uint32_t code);

}  // namespace duebook
