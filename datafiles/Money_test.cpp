/*
 * Pins down the exact behavior of the money functions at their edges: text read into cents, cents
 * written in four fixed-width styles, as plain decimals and in a column, and sums held at the
 * limits. Most tests walk a table of inputs and expected results, and a failed expectation names
 * its own input before the loop goes on to the next case. The format tests are parameterized
 * instead: one body compares the whole text, blanks and fill included, and a suite for each style
 * plus one for the extremes supplies the amounts.
 */
#include "datafiles/Money.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "datafiles/TextFields.h"

namespace duebook {
namespace {

// CentsValue appends exactly two fraction digits, padding with zeros: "12.5" builds 12, 125, then
// 1250. The sign is applied last, so "-12.345" is rounded as 1235 and then negated, which is what
// takes the half cent away from zero. For the same reason the negative text held at the limit
// gives minus the largest amount, one above the type's minimum.
TEST(CentsValueTest, ReadsTheLeadingNumberRoundedToTheCent) {
  struct Case {
    std::string text;
    Cents cents;
  };
  const Case cases[] = {
      {"12.5", 1250},
      {"640", 64000},
      {"  640.00    ", 64000},
      {".5", 50},
      {"1,250.00", 100},  // the comma ends the number
      {"-3", -300},
      {"+3.1", 310},
      // Half a cent goes away from zero; only the third decimal decides.
      {"12.345", 1235},
      {"12.344", 1234},
      {"12.3449999", 1234},
      {"-12.345", -1235},
      {"0.005", 1},
      {"0.0049", 0},
      // Exact where a single-precision real is not.
      {"131072.01", 13107201},
      {"9999999.99", 999999999},
      {"", 0},
      {"abc", 0},
      {".", 0},
      {"-", 0},
      // An absurdly long number is held at the largest amount instead of overflowing.
      {std::string(30, '9'), std::numeric_limits<Cents>::max()},
      {"-" + std::string(30, '9'), -std::numeric_limits<Cents>::max()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentsValue(c.text), c.cents) << "text '" << c.text << "'";
  }
}

// No text here has more than two decimals: a third would be rounded away in the cents but could
// still count in the real number, and the two would rightly differ. "3.1x" ends at the letter,
// giving 310 cents against 3.1.
TEST(CentsValueTest, AgreesWithNumericValueOnWholeCents) {
  for (const char* text : {"12.5", "1,250.00", "  -7.25", "abc", "99999.99", "3.1x"}) {
    EXPECT_DOUBLE_EQ(static_cast<double>(CentsValue(text)) / 100, NumericValue(text))
        << "text '" << text << "'";
  }
}

struct AmountCase {
  Cents amount;
  AmountFormat format;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AmountCase; without it a failure would show the case as raw bytes. The format is printed as its
// position in the enum, 0 for kFloatingDollar, because an enum class has no stream output of its
// own.
void PrintTo(const AmountCase& c, std::ostream* out) {
  *out << c.amount << " cents in format " << static_cast<int>(c.format);
}

class FormatAmountTest : public testing::TestWithParam<AmountCase> {};

TEST_P(FormatAmountTest, WritesTheAmountInItsFormat) {
  const AmountCase& c = GetParam();
  EXPECT_EQ(FormatAmount(c.amount, c.format), c.text);
}

// The "$" counts among the 8 positions: "$9999.99" fills them exactly, while "$10000.00" needs 9
// and so gets the overflow mark.
INSTANTIATE_TEST_SUITE_P(
    FloatingDollar, FormatAmountTest,
    testing::Values(AmountCase{123456, AmountFormat::kFloatingDollar, "$1234.56"},
                    AmountCase{500, AmountFormat::kFloatingDollar, "   $5.00"},
                    AmountCase{1, AmountFormat::kFloatingDollar, "   $0.01"},
                    AmountCase{0, AmountFormat::kFloatingDollar, "   $0.00"},
                    AmountCase{999999, AmountFormat::kFloatingDollar, "$9999.99"},
                    AmountCase{-1250, AmountFormat::kFloatingDollar, " -$12.50"},
                    AmountCase{1000000, AmountFormat::kFloatingDollar, "%$10000.00"},
                    // The minus takes a position, so the largest negative is shorter.
                    AmountCase{-999999, AmountFormat::kFloatingDollar, "%-$9999.99"}));

// Commas use up positions too: "$1,234.56" is 9 long and gets one blank, and "$99,999.99" is the
// longest positive amount to fit in 10.
INSTANTIATE_TEST_SUITE_P(
    FloatingDollarComma, FormatAmountTest,
    testing::Values(AmountCase{123456, AmountFormat::kFloatingDollarComma, " $1,234.56"},
                    AmountCase{99999, AmountFormat::kFloatingDollarComma, "   $999.99"},
                    AmountCase{9999999, AmountFormat::kFloatingDollarComma, "$99,999.99"},
                    AmountCase{-1250, AmountFormat::kFloatingDollarComma, "   -$12.50"},
                    AmountCase{10000000, AmountFormat::kFloatingDollarComma, "%$100,000.00"}));

// The number has 9 positions after the "$", so "640.00" gets three blanks between them. With a
// minus, "-99,999.99" is 10 long and overflows; the mark then goes before the "$" and the minus
// stays after it.
INSTANTIATE_TEST_SUITE_P(
    FixedDollar, FormatAmountTest,
    testing::Values(AmountCase{64000, AmountFormat::kFixedDollar, "$   640.00"},
                    AmountCase{1250, AmountFormat::kFixedDollar, "$    12.50"},
                    AmountCase{0, AmountFormat::kFixedDollar, "$     0.00"},
                    AmountCase{50, AmountFormat::kFixedDollar, "$     0.50"},
                    AmountCase{123456, AmountFormat::kFixedDollar, "$ 1,234.56"},
                    AmountCase{9999999, AmountFormat::kFixedDollar, "$99,999.99"},
                    AmountCase{-1250, AmountFormat::kFixedDollar, "$   -12.50"},
                    AmountCase{12345678, AmountFormat::kFixedDollar, "%$123,456.78"},
                    AmountCase{-9999999, AmountFormat::kFixedDollar, "%$-99,999.99"},
                    AmountCase{999999999, AmountFormat::kFixedDollar, "%$9,999,999.99"}));

// Even the largest positive amount that fits keeps one asterisk: "$999,999.99" is 11 of the 12
// positions, and one cent more makes 13.
INSTANTIATE_TEST_SUITE_P(
    AsteriskDollar, FormatAmountTest,
    testing::Values(AmountCase{123450, AmountFormat::kAsteriskDollar, "***$1,234.50"},
                    AmountCase{0, AmountFormat::kAsteriskDollar, "*******$0.00"},
                    AmountCase{13107201, AmountFormat::kAsteriskDollar, "*$131,072.01"},
                    AmountCase{99999999, AmountFormat::kAsteriskDollar, "*$999,999.99"},
                    AmountCase{-1250, AmountFormat::kAsteriskDollar, "*****-$12.50"},
                    AmountCase{100000000, AmountFormat::kAsteriskDollar, "%$1,000,000.00"}));

// The minimum has no positive counterpart in Cents, so its digits come from an unsigned magnitude;
// that is why it ends in .08 and the maximum in .07.
INSTANTIATE_TEST_SUITE_P(
    Extremes, FormatAmountTest,
    testing::Values(AmountCase{std::numeric_limits<Cents>::min(), AmountFormat::kFloatingDollar,
                               "%-$92233720368547758.08"},
                    AmountCase{std::numeric_limits<Cents>::max(), AmountFormat::kFixedDollar,
                               "%$92,233,720,368,547,758.07"}));

TEST(MoneyTest, LargeSumsStayExactToTheCent) {
  // A single-precision real holds no cents at all above 131072; a register of many checks
  // must still add up to the cent.
  Cents total = 0;
  // Each round adds 13107201 + 1 = 13107202 cents, far too little in total to need AddCents.
  for (int i = 0; i < 100000; ++i) total += CentsValue("131072.01") + CentsValue("0.01");
  EXPECT_EQ(total, 1310720200000);
  EXPECT_EQ(FormatAmount(total, AmountFormat::kFixedDollar), "%$13,107,202,000.00");
  EXPECT_EQ(
      FormatAmount(CentsValue("9999999.99") - CentsValue("0.01"), AmountFormat::kAsteriskDollar),
      "%$9,999,999.98");
}

TEST(MoneyTest, SumsAreHeldAtTheLimitInsteadOfWrapping) {
  constexpr Cents kLargest = std::numeric_limits<Cents>::max();
  constexpr Cents kSmallest = std::numeric_limits<Cents>::min();
  EXPECT_EQ(AddCents(CentsValue("0.10"), CentsValue("0.20")), 30);
  // This sum reaches the limit without overflowing; the next one goes a cent past it and is held.
  EXPECT_EQ(AddCents(kLargest - 1, 1), kLargest);
  EXPECT_EQ(AddCents(kLargest, 1), kLargest);
  EXPECT_EQ(AddCents(kSmallest, -1), kSmallest);
  // Held at the limit, a sum still comes back down by what is taken off it.
  EXPECT_EQ(AddCents(AddCents(kLargest, 500), -100), kLargest - 100);
}

TEST(IsPlainAmountTest, TakesOnlyAnAmountAsAPersonTypesOne) {
  struct Case {
    const char* text;
    bool plain;
  };
  // "- 5" fails because digits must follow the sign directly, and "1 000" because something other
  // than blanks follows the number. "12.345" is refused for its third decimal, although CentsValue
  // would round it.
  for (const Case& c :
       {Case{"2450.00", true}, Case{"  -12.5 ", true}, Case{"+7", true}, Case{".50", true},
        Case{"12.", true}, Case{"9999999999", true}, Case{"2,450.00", false},
        Case{"1O32.66", false}, Case{"$12", false}, Case{"12.345", false}, Case{"1.2.3", false},
        Case{"1 000", false}, Case{"- 5", false}, Case{"-", false}, Case{".", false},
        Case{"", false}, Case{"   ", false}, Case{"12-", false}}) {
    EXPECT_EQ(IsPlainAmount(c.text), c.plain) << "text '" << c.text << "'";
  }
}

TEST(PlainAmountTextTest, WritesDigitsAPointAndTwoDecimalsOnly) {
  struct Case {
    Cents amount;
    const char* text;
  };
  for (const Case& c : {Case{125000, "1250.00"}, Case{-1250, "-12.50"}, Case{5, "0.05"},
                        Case{0, "0.00"}, Case{123456789012, "1234567890.12"},
                        Case{std::numeric_limits<Cents>::min(), "-92233720368547758.08"}}) {
    EXPECT_EQ(PlainAmountText(c.amount), c.text) << c.amount;
  }
}

TEST(FormatAmountIn, ShowsTheAmountWholeOnlyWhereItFits) {
  struct Case {
    Cents amount;
    AmountFormat format;
    std::size_t room;
    const char* shown;
  };
  // 123456789.00 takes 16 characters in full, "%$123,456,789.00". Room for 11 leaves "%123456789",
  // and room for 9 is one short of that, so only marks are shown.
  for (const Case& c : {
           Case{1250, AmountFormat::kFloatingDollar, 8, "  $12.50"},
           Case{1000000, AmountFormat::kFloatingDollar, 10, "%$10000.00"},
           Case{1000000, AmountFormat::kFloatingDollar, 9, "%10000"},
           Case{-1000000, AmountFormat::kFixedDollar, 9, "%-10000"},
           Case{12345678900, AmountFormat::kFixedDollar, 11, "%123456789"},
           Case{12345678900, AmountFormat::kFixedDollar, 9, "%%%%%%%%%"},
           Case{12345678900, AmountFormat::kFixedDollar, 0, ""},
       }) {
    EXPECT_EQ(FormatAmountIn(c.amount, c.format, c.room), c.shown) << c.amount << " in " << c.room;
  }
}

// One text kept for a whole run gives each amount exactly, a short one after a long one too.
TEST(AmountTextTest, ReusedTextGivesEachAmountAsAFreshOne) {
  struct Case {
    Cents amount;
    AmountFormat format;
    std::size_t room;  // for FormatIn
  };
  // Declared outside the loop so that each text overwrites the one before. The first is 28
  // characters and the second 8, so a stale length or leftover bytes would show.
  AmountText text;
  for (const Case& c : {
           Case{std::numeric_limits<Cents>::min(), AmountFormat::kFixedDollar, 12},
           Case{1250, AmountFormat::kFloatingDollar, 8},
           Case{12345678900, AmountFormat::kAsteriskDollar, 11},
           Case{-5, AmountFormat::kFloatingDollarComma, 10},
           Case{1000000, AmountFormat::kFloatingDollar, 3},
           Case{0, AmountFormat::kFixedDollar, 10},
       }) {
    // The returned view is compared before FormatIn below reuses the same buffer; FormatAmount
    // works in a buffer of its own.
    EXPECT_EQ(text.Format(c.amount, c.format), FormatAmount(c.amount, c.format)) << c.amount;
    EXPECT_EQ(text.FormatIn(c.amount, c.format, c.room), FormatAmountIn(c.amount, c.format, c.room))
        << c.amount << " in " << c.room;
  }
}

}  // namespace
}  // namespace duebook
