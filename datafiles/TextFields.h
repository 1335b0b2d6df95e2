#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace duebook {

// A text stored in a fixed-width field: padded with blanks on the right, or cut at width.
std::string FitField(std::string_view text, std::size_t width);

// A blank or a zero byte: what pads a field.
inline bool IsPaddingByte(char c) {
  return c == ' ' || c == '\0';
}

// A field's text without the padding of its record: the blanks and zero bytes at its end.
std::string Unpadded(std::string_view stored);
// The same text as a view into stored, for a pass that copies it straight on.
inline std::string_view WithoutPadding(std::string_view stored) {
  std::size_t end = stored.size();
  // Eight bytes a step from the end: a blank and a zero byte differ in bit 5 only, so a byte
  // that does not pad is one that stays non-zero without it.
  constexpr std::uint64_t kAllButBit5 = 0xDFDFDFDFDFDFDFDFull;
  std::uint64_t word = 0;
  while (end >= sizeof word) {
    std::memcpy(&word, stored.data() + end - sizeof word, sizeof word);
    word &= kAllButBit5;
    if (word != 0) {
      // The last of the eight bytes in memory is the word's highest on this machine's order.
      const int lastKept = std::endian::native == std::endian::little
                               ? 7 - std::countl_zero(word) / 8
                               : 7 - std::countr_zero(word) / 8;
      return stored.substr(0, end - sizeof word + static_cast<std::size_t>(lastKept) + 1);
    }
    end -= sizeof word;
  }
  while (end > 0 && IsPaddingByte(stored[end - 1])) --end;
  return stored.substr(0, end);
}

// The same without blanks or zero bytes at its start either, as a message quotes a field.
std::string Trimmed(std::string_view stored);

// The value of the leading decimal number of a text: leading blanks skipped, then an optional
// sign, digits and at most one decimal point; anything else ends the number; no digits give 0.
// "1,250.00" is 1, "  12.5" is 12.5, "abc" is 0, "-3" is -3.
double NumericValue(std::string_view text);

// A control code, never text of a field: a byte below 32, or 127.
inline bool IsControlByte(char c) {
  return static_cast<unsigned char>(c) < 32 || c == 127;
}

// The text with the letters a to z turned to upper case; every other byte unchanged.
std::string UpperCase(std::string_view text);
// The same for one byte, as a pass over a file looks at a pay code.
inline char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace duebook
