#include "datafiles/PlainAscii.h"

#include <array>

namespace duebook {
namespace {

// clang-format off
// The letters of the bytes 0x80-0xFF; "" for a byte that has none.
constexpr std::array<std::string_view, 128> kHighLetters = {
    "C", "u", "e", "a", "a", "a", "a", "c",    // Ç ü é â ä à å ç
    "e", "e", "e", "i", "i", "i", "A", "A",    // ê ë è ï î ì Ä Å
    "E", "ae", "AE", "o", "o", "o", "u", "u",  // É æ Æ ô ö ò û ù
    "y", "O", "U", "", "", "", "", "f",        // ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    "a", "i", "o", "u", "n", "N", "", "",      // á í ó ú ñ Ñ ª º
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "ss", "", "", "", "", "", "",          // α ß Γ π Σ σ µ τ
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", ""};
// clang-format on

}  // namespace

std::string PlainAscii(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      text += c;
    } else if (byte >= 0x80 && !kHighLetters[byte - 0x80u].empty()) {
      text += kHighLetters[byte - 0x80u];
    } else {
      text += '?';
    }
  }
  return text;
}

}  // namespace duebook
