#include "datafiles/PlainAscii.h"

#include <gtest/gtest.h>

#include "platform/Cp437.h"

namespace duebook {
namespace {

TEST(PlainAsciiTest, AccentsGoToTheirLettersAndEverythingElseToAQuestionMark) {
  struct Case {
    const char* utf8;
    const char* ascii;
  };
  for (const Case& c :
       {Case{"O'Brien & Sons, \"Ltd\"", "O'Brien & Sons, \"Ltd\""},
        Case{"Café Müller", "Cafe Muller"}, Case{"NIÑO ÇA Ÿ", "NINO CA ?"},
        Case{"Ærø Straße", "AEr? Strasse"}, Case{"½ £5 ░ α", "? ?5 ? ?"}, Case{"☺♥", "??"}}) {
    EXPECT_EQ(PlainAscii(Utf8ToCp437(c.utf8)), c.ascii) << c.utf8;
  }
  EXPECT_EQ(PlainAscii(std::string("A\0B\x7F\tC", 6)), "A?B??C");
}

// Every byte gives printable ASCII, and only a letter of the code page gives a letter.
TEST(PlainAsciiTest, EveryByteBecomesPrintableAsciiAndOnlyLettersBecomeLetters) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string ascii = PlainAscii(std::string(1, static_cast<char>(byte)));
    ASSERT_FALSE(ascii.empty()) << byte;
    for (const char c : ascii) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << byte;
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    // The Latin letters of the code page are in Latin-1 and its ƒ; the Greek ones are not.
    const bool latinLetter =
        (glyph >= 0xC0 && glyph <= 0xFF && glyph != 0xD7 && glyph != 0xF7) || glyph == 0x0192;
    if (byte >= 0x80) {
      EXPECT_EQ(ascii != "?", latinLetter) << byte;
    }
  }
}

}  // namespace
}  // namespace duebook
