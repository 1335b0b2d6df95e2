/*
 * Checks the mapping between bytes and glyphs in both directions over the whole byte range, then
 * against glyph and byte pairs set by hand, and last the string conversions to and from UTF-8.
 * Byte 0 stays out of the round trips: it shows as a blank, and a blank turns back into byte 32.
 * Broken UTF-8 is fed in too and has to come out as '?'.
 */
#include "platform/Cp437.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace duebook {
namespace {

// U+00A0, the glyph of byte 255, lies just past the controls 0x80-0x9F and so passes.
bool IsControlOrInvalid(char32_t cp) {
  return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || (cp >= 0xD800 && cp < 0xE000) ||
         cp > 0x10FFFF;
}

std::string AllBytesFromOne() {
  std::string bytes;
  // An int counter can reach 256 and end the loop; a std::uint8_t would wrap from 255 to 0.
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(Cp437Test, EveryByteShowsAPrintableGlyph) {
  for (int b = 0; b < 256; ++b) {
    EXPECT_FALSE(IsControlOrInvalid(Cp437ToUnicode(static_cast<std::uint8_t>(b)))) << "byte " << b;
  }
  EXPECT_EQ(Cp437ToUnicode(0x00), U' ');
}

TEST(Cp437Test, EveryByteButZeroIsFoundAgainFromItsGlyph) {
  for (int b = 1; b < 256; ++b) {
    auto byte = static_cast<std::uint8_t>(b);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), byte) << "byte " << b;
  }
}

TEST(Cp437Test, GlyphsOfTheScreenFrameAndOthers) {
  struct Case {
    char32_t glyph;
    int byte;
  };
  const Case cases[] = {
      {U'╔', 201}, {U'╗', 187}, {U'╚', 200}, {U'╝', 188},      {U'╠', 204}, {U'╣', 185},
      {U'═', 205}, {U'║', 186}, {U'☺', 1},   {U'←', 27},       {U'⌂', 127}, {U'Ç', 128},
      {U'░', 176}, {U'█', 219}, {U'α', 224}, {U'\u00A0', 255}, {U'A', 65},  {U'~', 126},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.byte)), c.glyph) << "byte " << c.byte;
    EXPECT_EQ(UnicodeToCp437(c.glyph), c.byte) << "byte " << c.byte;
  }
}

TEST(Cp437Test, CharactersOutsideTheCodePageHaveNoByte) {
  // Byte 127 shows as the house, so the code point 0x7F itself has no byte.
  for (char32_t cp : {U'\t', U'\r', U'\x7F', U'€', U'\u0100', U'\U0001D11E', U'\uFFFD'}) {
    EXPECT_EQ(UnicodeToCp437(cp), std::nullopt) << static_cast<unsigned>(cp);
  }
}

TEST(Cp437Test, Utf8OfBytes) {
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB"), "╔═╗");
  // The explicit length keeps the zero byte; without it the text would end after the a.
  EXPECT_EQ(Cp437ToUtf8(std::string("a\0b", 3)), "a b");
  EXPECT_EQ(Cp437ToUtf8("Caf\x82 \x01\xFA"), "Café ☺·");
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(AllBytesFromOne())), AllBytesFromOne());
}

TEST(Cp437Test, BytesOfUtf8) {
  struct Case {
    const char* utf8;
    std::string bytes;
  };
  // \xE2\x95 begins a three-byte character and gives one '?' for both bytes, while \xFF and \xFE
  // give one each.
  const Case cases[] = {
      {"plain ASCII", "plain ASCII"},
      {"╚══╝", "\xC8\xCD\xCD\xBC"},
      {"Café ½", "Caf\x82 \xAB"},
      {"€5", "?5"},            // no such glyph
      {"\U0001D11Ex", "?x"},   // four-byte character
      {"\x80\x41", "?A"},      // stray continuation byte (0x41 is A)
      {"\xE2\x95\x41", "?A"},  // cut short before an ASCII character
      {"A\xE2\x95", "A?"},     // cut short by the end of the text
      {"\xFF\xFE", "??"},      // bytes that never begin a character
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace duebook
