#include "datafiles/NumberFormat.h"

#include <gtest/gtest.h>

namespace duebook {
namespace {

struct NumberCase {
  double value;
  const char* text;  // as FormatNumber writes it
};

TEST(FormatNumberTest, WritesSignDigitsAndOneTrailingBlank) {
  const NumberCase cases[] = {
      // Whole numbers.
      {0, " 0 "},
      {53, " 53 "},
      {-3, "-3 "},
      {1001, " 1001 "},
      {1234567, " 1234567 "},
      {9999999, " 9999999 "},
      // Fractions: at most seven significant digits, no trailing zeros, no leading zero.
      {0.5, " .5 "},
      {-0.25, "-.25 "},
      {12.5, " 12.5 "},
      {10.0 / 3.0, " 3.333333 "},
      {2.6, " 2.6 "},
      {0.1, " .1 "},
      {123.456789, " 123.4568 "},
      {0.001, " .001 "},
      {0.00125, " .00125 "},
      // Exponent form beyond 9999999 and below .001.
      {10000000, " 1E+07 "},
      {12345678, " 1.234568E+07 "},
      {-98765432.1, "-9.876543E+07 "},
      {0.0001, " 1E-04 "},
      {0.000015, " 1.5E-05 "},
      {3e38, " 3E+38 "},
      {-1e-10, "-1E-10 "},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value), c.text) << "value " << c.value;
  }
}

TEST(FormatNumberTest, TakesTheValueInSinglePrecision) {
  const NumberCase cases[] = {
      {16777217, " 1.677722E+07 "},                      // the single nearest is 16777216
      {1234567.4, " 1234567 "},     {1.0000001, " 1 "},  // lost below the seventh digit
      {9999999.7, " 1E+07 "},                            // rounds up into the exponent form
      {1e300, " 3.402823E+38 "},  // beyond the single range: the largest single
      {-1e300, "-3.402823E+38 "},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value), c.text) << "value " << c.value;
  }
}

// One text kept for a whole run gives each number exactly, whichever form came before it.
TEST(NumberTextTest, ReusedTextGivesEachNumberAsFormatNumberDoes) {
  NumberText text;
  for (double value : {-1e300, 0.0, 1234567.0, 0.5, -3.0, 16777217.0, 7.0}) {
    EXPECT_EQ(text.Format(value), FormatNumber(value)) << "value " << value;
  }
}

// The length measured without writing is that of the text written, up to the first number
// written in the exponent form, which is not measured.
TEST(NumberTextTest, WholeLengthIsTheLengthOfTheTextOfAWholeNumber) {
  NumberText text;
  for (long number : {0L, 7L, -7L, 10L, 99L, 100L, -1000L, 1234567L, 9999999L, -9999999L}) {
    EXPECT_EQ(NumberText::WholeLength(number), text.Format(static_cast<double>(number)).size())
        << "number " << number;
  }
  for (long number : {10'000'000L, -10'000'000L, 123'456'789L}) {
    EXPECT_EQ(NumberText::WholeLength(number), 0U) << "number " << number;
  }
}

TEST(NumberToTextTest, LeavesOffTheTrailingBlank) {
  EXPECT_EQ(NumberToText(1001), " 1001");
  EXPECT_EQ(NumberToText(-3), "-3");
  EXPECT_EQ(NumberToText(0.5), " .5");
  EXPECT_EQ(NumberToText(12345678), " 1.234568E+07");
}

}  // namespace
}  // namespace duebook
