/*
 * Translates between code page 437 bytes and Unicode, for single characters and for whole UTF-8
 * strings. Bytes become code points through two glyph tables around the ASCII range; the way back
 * searches a sorted table built from those same glyphs. The string functions chain these look-ups
 * with the UTF-8 writer and reader. Byte 0 does not survive a round trip: it turns into a blank
 * and comes back as 0x20.
 */
#include "platform/Cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace duebook {
namespace {

// clang-format off
// Glyphs of the bytes 0x00-0x1F (0x00 is shown as a blank) and 0x80-0xFF; the bytes
// 0x20-0x7E are ASCII and 0x7F is the house.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by the byte less 0x80, so the position of an entry is its meaning and the order must not
// change.
constexpr std::array<char32_t, 128> kHighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
// clang-format on

using ReverseTable = std::array<std::pair<char32_t, std::uint8_t>, 160>;

// The glyphs outside printable ASCII, sorted by code point for the reverse look-up.
ReverseTable BuildReverseTable() {
  ReverseTable table{};
  std::size_t n = 0;
  // Starts at 1 because byte 0 shows as a blank, and a blank must map back to 0x20. The 31 entries
  // here, the house and the 128 high glyphs fill the 160 places exactly.
  for (std::size_t b = 1; b < 32; ++b) table[n++] = {kLowGlyphs[b], static_cast<std::uint8_t>(b)};
  table[n++] = {0x2302, 0x7F};
  for (std::size_t b = 0; b < 128; ++b) {
    table[n++] = {kHighGlyphs[b], static_cast<std::uint8_t>(0x80 + b)};
  }
  std::sort(table.begin(), table.begin() + static_cast<long>(n));
  return table;
}

// How many continuation bytes follow a UTF-8 lead byte; -1 for a byte that cannot lead.
int ContinuationCount(unsigned char lead) {
  if (lead < 0x80) return 0;
  // 0x80 to 0xBF are continuation bytes and cannot start a character.
  if (lead < 0xC0) return -1;
  if (lead < 0xE0) return 1;
  if (lead < 0xF0) return 2;
  if (lead < 0xF8) return 3;
  return -1;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) {
  if (byte < 0x20) return kLowGlyphs[byte];
  if (byte < 0x7F) return byte;
  if (byte == 0x7F) return 0x2302;
  return kHighGlyphs[byte - 0x80u];
}

// Gives nothing for a code point without a byte. That includes control characters such as line
// feed: the low bytes are found by their glyphs, not by their own numbers.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint) {
  if (codePoint >= 0x20 && codePoint < 0x7F) return static_cast<std::uint8_t>(codePoint);
  static const ReverseTable table = BuildReverseTable();
  constexpr std::size_t used = 31 + 1 + 128;
  auto end = table.begin() + used;
  // Pairs compare by code point first and byte second, so a probe with byte 0 lands on the entry
  // itself: 0x00E9 finds the pair with byte 0x82. The search needs the table sorted.
  auto it = std::lower_bound(table.begin(), end, std::pair<char32_t, std::uint8_t>{codePoint, 0});
  if (it != end && it->first == codePoint) return it->second;
  return std::nullopt;
}

// Each continuation byte carries six bits, highest first: 0x2502 becomes E2 94 82.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  // The table glyphs all lie below 0x10000, so no byte grows to more than three.
  out.reserve(bytes.size() * 3);
  for (char c : bytes) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

// The caller must pass at below the size, since the lead byte is read unchecked. On failure, at
// rests on the first byte that does not belong: for E2 94 41 it stays on 41, which is then read as
// "A".
std::optional<char32_t> ReadUtf8Character(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(utf8[at++]);
  const int extra = ContinuationCount(lead);
  if (extra < 0) return std::nullopt;
  // The mask keeps the lead byte's payload: 0x1F for one following byte, 0x0F for two, 0x07 for
  // three.
  char32_t cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k) {
    if (at == utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3Fu);
  }
  return cp;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  // ReadUtf8Character consumes at least the lead byte, so the loop ends on malformed input too.
  while (i < utf8.size()) {
    // A stray or cut-short sequence is one unknown character and swallows nothing after it.
    const std::optional<char32_t> cp = ReadUtf8Character(utf8, i);
    const auto byte = cp ? UnicodeToCp437(*cp) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace duebook
