#include "datafiles/TextFields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace duebook {
namespace {

TEST(FitFieldTest, PadsWithBlanksOrCutsAtWidth) {
  struct Case {
    std::string text;
    std::size_t width;
    std::string field;
  };
  const Case cases[] = {
      {"ACME", 8, "ACME    "},
      {"", 3, "   "},
      {"exactly", 7, "exactly"},
      {"1234567", 6, "123456"},
      {std::string("a\0b", 3), 4, std::string("a\0b ", 4)},  // zero bytes are text like any other
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitField(c.text, c.width), c.field) << "text '" << c.text << "' width " << c.width;
  }
}

// Every length of text before every length of padding, across the eight-byte steps the search
// takes: the padding mixes blanks and zero bytes, and those inside the text stay.
TEST(UnpaddedTest, CutsOnlyTheBlanksAndZeroBytesAtTheEnd) {
  for (std::size_t kept = 0; kept <= 18; ++kept) {
    std::string text;
    for (std::size_t i = 0; i < kept; ++i) {
      text += i % 4 == 1 ? ' ' : i % 4 == 2 ? '\0' : static_cast<char>('a' + i);
    }
    if (kept > 0) text.back() = 'z';
    for (std::size_t padding = 0; padding <= 18; ++padding) {
      std::string stored = text;
      for (std::size_t i = 0; i < padding; ++i) stored += i % 3 == 0 ? '\0' : ' ';
      SCOPED_TRACE(std::to_string(kept) + " bytes of text, " + std::to_string(padding) +
                   " of padding");
      EXPECT_EQ(Unpadded(stored), text);
      EXPECT_EQ(WithoutPadding(stored), text);
      EXPECT_EQ(Trimmed(std::string(" \0  \0\0  \0 ", 10) + stored), text);
    }
  }
  // Bytes that differ from a blank or a zero byte in one bit only are text.
  for (const std::string last : {"@", "\xA0", "\x80", "\xFF", "\x7F", "\x01"}) {
    EXPECT_EQ(Unpadded("ACME CO " + last + std::string(9, ' ')), "ACME CO " + last);
  }
}

TEST(NumericValueTest, ReadsTheLeadingDecimalNumber) {
  struct Case {
    std::string text;
    double value;
  };
  const Case cases[] = {
      {"1250", 1250},
      {"1,250.00", 1},  // the comma ends the number
      {"  12.5", 12.5},
      {"-3", -3},
      {"+7", 7},
      {"-.25", -0.25},
      {"5.", 5},
      {"12.34.56", 12.34},  // a second point ends it
      {"640.00      ", 640},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"     ", 0},
      {".", 0},
      {"-", 0},
      {"- 3", 0},  // no blank between sign and digits
      {"$12", 0},
      {std::string(3, '\0'), 0},                                    // a field never written
      {std::string(400, '9'), std::numeric_limits<double>::max()},  // beyond any double
      {"-" + std::string(400, '9'), -std::numeric_limits<double>::max()},
      {"0." + std::string(400, '0') + "1", 0},  // too small to hold
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << "text '" << c.text << "'";
  }
}

TEST(UpperCaseTest, ChangesOnlyTheLettersAToZ) {
  EXPECT_EQ(UpperCase("pay Code z"), "PAY CODE Z");
  EXPECT_EQ(UpperCase("`{@[09"), "`{@[09");        // the neighbours of the letter ranges stay
  EXPECT_EQ(UpperCase("\x82t\xe9"), "\x82T\xe9");  // code page 437 letters stay
}

}  // namespace
}  // namespace duebook
