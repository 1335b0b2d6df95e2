#include "datafiles/Money.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "datafiles/LeadingNumber.h"

namespace duebook {
namespace {

constexpr Cents kLargestCents = std::numeric_limits<Cents>::max();

// value * 10 + digit, held at the largest amount rather than overflowing on an absurd text.
Cents AppendDigit(Cents value, char digit) {
  Cents digitValue = digit - '0';
  if (value > (kLargestCents - digitValue) / 10) return kLargestCents;
  return value * 10 + digitValue;
}

// Taken unsigned so that even the most negative amount has one.
std::uint64_t Magnitude(Cents amount) {
  return amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
}

// The whole dollars in digits, with a comma between each group of three when asked.
std::string DollarDigits(std::uint64_t dollars, bool withCommas) {
  std::string digits = std::to_string(dollars);
  if (!withCommas) return digits;
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

struct AmountStyle {
  std::size_t width;  // positions of the whole format
  bool withCommas;
  bool floatingDollar;  // "$" right before the digits, or fixed in the first position
  char fill;            // what fills the positions left of the number
};

AmountStyle StyleOf(AmountFormat format) {
  switch (format) {
    case AmountFormat::kFloatingDollar:
      break;
    case AmountFormat::kFloatingDollarComma:
      return {10, true, true, ' '};
    case AmountFormat::kFixedDollar:
      return {10, true, false, ' '};
    case AmountFormat::kAsteriskDollar:
      return {12, true, true, '*'};
  }
  return {8, false, true, ' '};
}

}  // namespace

Cents CentsValue(std::string_view text) {
  LeadingNumber number = ScanLeadingNumber(text);
  Cents cents = 0;
  for (char digit : number.wholeDigits) cents = AppendDigit(cents, digit);
  std::string_view fraction = number.fractionDigits;
  for (std::size_t i = 0; i < 2; ++i) {
    cents = AppendDigit(cents, i < fraction.size() ? fraction[i] : '0');
  }
  // Only the third decimal decides: the rest of the digits cannot reach the next half cent.
  if (fraction.size() > 2 && fraction[2] >= '5' && cents < kLargestCents) ++cents;
  return number.negative ? -cents : cents;
}

bool IsPlainAmount(std::string_view text) {
  const LeadingNumber number = ScanLeadingNumber(text);
  if (!number.HasDigits() || number.fractionDigits.size() > 2) return false;
  const auto end =
      static_cast<std::size_t>(number.numeral.data() - text.data()) + number.numeral.size();
  return text.find_first_not_of(' ', end) == std::string_view::npos;
}

Cents AddCents(Cents sum, Cents amount) {
  Cents result = 0;
  if (!__builtin_add_overflow(sum, amount, &result)) return result;
  return amount > 0 ? kLargestCents : std::numeric_limits<Cents>::min();
}

std::string FormatAmount(Cents amount, AmountFormat format) {
  AmountStyle style = StyleOf(format);
  const std::uint64_t magnitude = Magnitude(amount);
  std::uint64_t pennies = magnitude % 100;
  std::string number = DollarDigits(magnitude / 100, style.withCommas) + "." +
                       static_cast<char>('0' + pennies / 10) +
                       static_cast<char>('0' + pennies % 10);

  std::string prefix = style.floatingDollar ? "" : "$";
  std::string body =
      (amount < 0 ? "-" : "") + std::string(style.floatingDollar ? "$" : "") + number;
  std::size_t room = style.width - prefix.size();
  if (body.size() > room) return "%" + prefix + body;
  return prefix + std::string(room - body.size(), style.fill) + body;
}

std::string FormatAmountIn(Cents amount, AmountFormat format, std::size_t room) {
  std::string shown = FormatAmount(amount, format);
  if (shown.size() <= room) return shown;
  const std::uint64_t magnitude = Magnitude(amount);
  const std::string dollars =
      std::string("%") + (amount < 0 ? "-" : "") + std::to_string(magnitude / 100);
  if (dollars.size() <= room) return dollars;
  return std::string(room, '%');
}

std::string PlainAmountText(Cents amount) {
  // Laid out in place: an export writes two of these for every bill.
  const std::uint64_t magnitude = Magnitude(amount);
  const std::uint64_t pennies = magnitude % 100;
  char text[32];
  char* end = text;
  if (amount < 0) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, magnitude / 100).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + pennies / 10);
  *end++ = static_cast<char>('0' + pennies % 10);
  return std::string(text, end);
}

}  // namespace duebook
