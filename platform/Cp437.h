#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duebook {

// Code page 437 is the character set of every screen cell, record byte and printed line.
// These two functions are the only place where it meets Unicode.

// The Unicode code point shown for a byte: the PC glyph for every value, including the
// smileys and arrows of 0x01-0x1F and the house of 0x7F; 0x00 shows as a blank. The result
// is never a control character.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The byte whose glyph is codePoint, if code page 437 has one. Used to turn typed
// characters into bytes; printable ASCII maps to itself.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

// The UTF-8 text of a string of code page 437 bytes, one glyph per byte.
std::string Cp437ToUtf8(std::string_view bytes);

// The code page 437 bytes of a UTF-8 text; characters without a byte become '?'.
std::string Utf8ToCp437(std::string_view utf8);

// The character of UTF-8 that starts at utf8[at], at moved past it; nothing for bytes that are
// not UTF-8 (a stray or cut-short sequence), at then past the bytes that belonged to it.
std::optional<char32_t> ReadUtf8Character(std::string_view utf8, std::size_t& at);

// Appends the UTF-8 encoding of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace duebook
