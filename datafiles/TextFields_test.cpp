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
