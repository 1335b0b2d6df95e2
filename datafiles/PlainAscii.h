#pragma once

#include <string>
#include <string_view>

namespace duebook {

// The printable ASCII of a text of code page 437 bytes, for a file that another system reads
// as plain ASCII (a bank's): printable ASCII stays; a letter with an accent becomes its base
// letter (é e, Ñ N, ü u), the ligatures and ß their letters (æ ae, Æ AE, ß ss, ƒ f); every
// other byte, control bytes, box drawing, Greek, signs and zero bytes included, becomes "?".
std::string PlainAscii(std::string_view bytes);

}  // namespace duebook
