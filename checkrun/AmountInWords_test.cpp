#include <gtest/gtest.h>

#include <span>
#include <string>

#include "checkrun/CheckFace.h"

namespace duebook {
namespace {

struct WordsCase {
  std::string amount;
  std::string words;  // without the four asterisks on each side
};

void ExpectWords(std::span<const WordsCase> cases) {
  for (const WordsCase& c : cases) {
    EXPECT_EQ(AmountInWords(c.amount).Text(), "****" + c.words + "****") << "amount '" << c.amount << "'";
  }
}

TEST(AmountInWordsTest, WritesDollarsInWordsAndCentsInFigures) {
  const WordsCase cases[] = {
      {"1234.56", "ONE THOUSAND TWO HUNDRED THIRTY FOUR AND  56/100 DOLLARS"},
      {"20.00", "TWENTY AND NO/100 DOLLARS"},
      {"0.50", "ZERO AND  50/100 DOLLARS"},
      {"19.99", "NINETEEN AND  99/100 DOLLARS"},
      {"100.99", "ONE HUNDRED AND  99/100 DOLLARS"},
      {"0.99", "ZERO AND  99/100 DOLLARS"},
      {"75", "SEVENTY FIVE AND NO/100 DOLLARS"},
      {"1000", "ONE THOUSAND AND NO/100 DOLLARS"},
      {"10.99", "TEN AND  99/100 DOLLARS"},
      {"0.00", "ZERO AND NO/100 DOLLARS"},
      // Cents below ten have no leading zero.
      {"0.05", "ZERO AND  5/100 DOLLARS"},
      {"1.01", "ONE AND  1/100 DOLLARS"},
      {"110.10", "ONE HUNDRED TEN AND  10/100 DOLLARS"},
      {"2019", "TWO THOUSAND NINETEEN AND NO/100 DOLLARS"},
      {"9999.99", "NINE THOUSAND NINE HUNDRED NINETY NINE AND  99/100 DOLLARS"},
      // As the field stores it: leading and trailing blanks.
      {"  640.00    ", "SIX HUNDRED FORTY AND NO/100 DOLLARS"},
  };
  ExpectWords(cases);
}

TEST(AmountInWordsTest, NamesTenThousandAndMoreInTheSameStyle) {
  const WordsCase cases[] = {
      {"10000", "TEN THOUSAND AND NO/100 DOLLARS"},
      {"12345.67", "TWELVE THOUSAND THREE HUNDRED FORTY FIVE AND  67/100 DOLLARS"},
      {"20019.05", "TWENTY THOUSAND NINETEEN AND  5/100 DOLLARS"},
      {"99999.99", "NINETY NINE THOUSAND NINE HUNDRED NINETY NINE AND  99/100 DOLLARS"},
      {"100000", "ONE HUNDRED THOUSAND AND NO/100 DOLLARS"},
      {"123456.78", "ONE HUNDRED TWENTY THREE THOUSAND FOUR HUNDRED FIFTY SIX AND  78/100 DOLLARS"},
      {"1000000", "ONE MILLION AND NO/100 DOLLARS"},
      // Groups of zero are not named.
      {"1000001", "ONE MILLION ONE AND NO/100 DOLLARS"},
      {"2000300.40", "TWO MILLION THREE HUNDRED AND  40/100 DOLLARS"},
      // The widest amount the field holds.
      {"999999999.99",
       "NINE HUNDRED NINETY NINE MILLION NINE HUNDRED NINETY NINE THOUSAND NINE HUNDRED NINETY "
       "NINE AND  99/100 DOLLARS"},
      {"1000000000000", "ONE TRILLION AND NO/100 DOLLARS"},
      // An absurdly long number is held at the largest amount in cents, which still has words.
      {std::string(30, '9'),
       "NINETY TWO QUADRILLION TWO HUNDRED THIRTY THREE TRILLION SEVEN HUNDRED TWENTY BILLION "
       "THREE HUNDRED SIXTY EIGHT MILLION FIVE HUNDRED FORTY SEVEN THOUSAND SEVEN HUNDRED FIFTY "
       "EIGHT AND  7/100 DOLLARS"},
  };
  ExpectWords(cases);
}

// The figures on the check show the amount rounded to the cent; the words say the same.
TEST(AmountInWordsTest, AgreesWithTheAmountRoundedToTheCent) {
  const WordsCase cases[] = {
      {"12.5", "TWELVE AND  50/100 DOLLARS"},  {".5", "ZERO AND  50/100 DOLLARS"},
      {"10.999", "ELEVEN AND NO/100 DOLLARS"}, {"0.995", "ONE AND NO/100 DOLLARS"},
      {"0.994", "ZERO AND  99/100 DOLLARS"},   {"9999.995", "TEN THOUSAND AND NO/100 DOLLARS"},
      {"1,250.00", "ONE AND NO/100 DOLLARS"},  // the comma ends the number
  };
  ExpectWords(cases);
}

TEST(AmountInWordsTest, NegativeAndNonNumericAmountsAreZeroDollars) {
  const WordsCase cases[] = {
      {"-12.34", "ZERO AND  34/100 DOLLARS"},
      {"-1000", "ZERO AND NO/100 DOLLARS"},
      {"-0.5", "ZERO AND  50/100 DOLLARS"},
      {"abc", "ZERO AND NO/100 DOLLARS"},
      {"$12.00", "ZERO AND NO/100 DOLLARS"},
      {"", "ZERO AND NO/100 DOLLARS"},
      {std::string(12, '\0'), "ZERO AND NO/100 DOLLARS"},
  };
  ExpectWords(cases);
}

// The words of an amount below ten thousand by the step rule of the check face: thousands,
// hundreds, tens, teens and units taken off in turn while the rest passes 999.99, 99.99, 19.99,
// 9.99 and 0.99, every threshold and remainder in exact cents; the cents from the typed digits.
std::string StepRuleWords(long amountCents, long typedCents) {
  static const char* const ones[] = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                     "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
  static const char* const teens[] = {"TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                                      "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
  static const char* const tens[] = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                     "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
  long a = amountCents;
  std::string w = a < 100 ? "ZERO " : "";
  if (a > 99999) {
    long t = a / 100000;
    w = w + ones[t] + " THOUSAND ";
    a -= t * 100000;
  }
  if (a > 9999) {
    long t = a / 10000;
    w = w + ones[t] + " HUNDRED ";
    a -= t * 10000;
  }
  if (a > 1999) {
    long t = a / 1000;
    w = w + tens[t] + " ";
    a -= t * 1000;
  }
  if (a > 999) {
    long t = a / 100;
    w = w + teens[t - 10] + " ";
    a -= t * 100;
  }
  if (a > 99) {
    long t = a / 100;
    w = w + ones[t] + " ";
  }
  w += "AND ";
  w += typedCents == 0 ? "NO" : " " + std::to_string(typedCents);
  return "****" + w + "/100 DOLLARS****";
}

// Typed as the user types it: two decimals, or none for whole dollars.
void ExpectStepRuleWords(long dollars, long pennies) {
  const std::string typed =
      std::to_string(dollars) + (pennies < 10 ? ".0" : ".") + std::to_string(pennies);
  const long cents = dollars * 100 + pennies;
  ASSERT_EQ(AmountInWords(typed).Text(), StepRuleWords(cents, pennies)) << "amount '" << typed << "'";
  if (pennies == 0) {
    const std::string whole = std::to_string(dollars);
    ASSERT_EQ(AmountInWords(whole).Text(), StepRuleWords(cents, 0)) << "amount '" << whole << "'";
  }
}

TEST(AmountInWordsTest, AgreesWithTheStepRuleBelowTenThousand) {
  // Every dollar amount with the cents at the edges of the rule's thresholds, then every cents
  // value with dollar amounts at those edges.
  for (long dollars = 0; dollars < 10'000; ++dollars) {
    for (long pennies : {0, 1, 9, 10, 50, 98, 99}) ExpectStepRuleWords(dollars, pennies);
  }
  for (long dollars : {0, 1, 9, 10, 19, 20, 99, 100, 999, 1000, 9999}) {
    for (long pennies = 0; pennies < 100; ++pennies) ExpectStepRuleWords(dollars, pennies);
  }
}

}  // namespace
}  // namespace duebook
