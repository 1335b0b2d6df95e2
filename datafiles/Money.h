#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace duebook {

// An amount of money in whole cents. Sums and balances are kept in cents so that they stay
// exact at every amount the formats can show.
using Cents = std::int64_t;

// The numeric value of an amount text (as NumericValue reads it), rounded to the cent, half
// a cent away from zero. Exact: the digits are read as decimals, not through a binary real.
Cents CentsValue(std::string_view text);

// Whether the text is an amount as a person types one: blanks around it, an optional sign,
// digits and at most one point with at most two decimals after it ("2450.00", " -12.5").
// "2,450.00" and "1O32.66" are not: CentsValue would read them as 2 and 1.
bool IsPlainAmount(std::string_view text);

// sum + amount, exact to the cent; a sum beyond the cents' range is held at the largest amount
// either way instead of wrapping.
Cents AddCents(Cents sum, Cents amount);

// The four fixed-width amount formats. Each shows the amount to the cent, right-aligned, with
// at least one digit before the point (0.50, not .50).
enum class AmountFormat {
  kFloatingDollar,       // "$$###.##":     8 positions, "$" right before the first digit
  kFloatingDollarComma,  // "$$#,###.##":  10 positions, the same with a thousands comma
  kFixedDollar,          // "$##,###.##":  10 positions, "$" first, the number in the other 9
  kAsteriskDollar,       // "**$##,###.##": 12 positions, "$" before the first digit, "*" fill
};

// The amount in the format. A negative amount has its minus right before the "$" (or before
// the digits in kFixedDollar), and the minus takes one of the positions: -12.50 is " -$12.50",
// "$   -12.50" and "*****-$12.50". An amount too large for the format is shown as "%"
// followed by the whole number in the format's style, wider than the format: 10000 in
// kFloatingDollar is "%$10000.00", 123456.78 in kFixedDollar is "%$123,456.78".
std::string FormatAmount(Cents amount, AmountFormat format);

// The amount as plain decimals, "1250.00" or "-12.50": what a spreadsheet reads as the number,
// with no currency sign or thousands comma to get in the way.
std::string PlainAmountText(Cents amount);

// The amount as a listed column of room positions shows it: FormatAmount when that fits, its
// overflow form included; else the overflow mark and the whole dollars alone ("%123456789");
// else room overflow marks, so that no number cut short is ever shown as if it were the amount.
std::string FormatAmountIn(Cents amount, AmountFormat format, std::size_t room);

// FormatAmount's and FormatAmountIn's texts kept in place, for the amounts a long run prints at
// every record: written without an allocation, each valid until the next Format or FormatIn.
class AmountText {
 public:
  std::string_view Format(Cents amount, AmountFormat format);
  std::string_view FormatIn(Cents amount, AmountFormat format, std::size_t room);

 private:
  // The widest text: "%", the sign, two "$" and the largest amount's digits, commas and cents.
  std::array<char, 40> bytes_{};
};

}  // namespace duebook
