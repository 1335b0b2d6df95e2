#include "datafiles/Money.h"

#include <algorithm>
#include <array>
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

// The whole dollars in digits, with a comma between each group of three when asked, written
// at out; their end.
char* DollarDigits(std::uint64_t dollars, bool withCommas, char* out) {
  std::array<char, 20> digits;
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), dollars).ptr;
  const auto count = static_cast<std::size_t>(end - digits.data());
  for (std::size_t i = 0; i < count; ++i) {
    if (withCommas && i > 0 && (count - i) % 3 == 0) *out++ = ',';
    *out++ = digits[i];
  }
  return out;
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
  return std::string(AmountText().Format(amount, format));
}

std::string FormatAmountIn(Cents amount, AmountFormat format, std::size_t room) {
  return std::string(AmountText().FormatIn(amount, format, room));
}

std::string_view AmountText::Format(Cents amount, AmountFormat format) {
  const AmountStyle style = StyleOf(format);
  const std::uint64_t magnitude = Magnitude(amount);
  // The body (sign, floating "$", dollars, point and cents) is laid out at the end of the
  // buffer, then the prefix, fill or overflow mark before it.
  std::array<char, 32> body;
  char* end = body.data();
  if (amount < 0) *end++ = '-';
  if (style.floatingDollar) *end++ = '$';
  end = DollarDigits(magnitude / 100, style.withCommas, end);
  const std::uint64_t pennies = magnitude % 100;
  *end++ = '.';
  *end++ = static_cast<char>('0' + pennies / 10);
  *end++ = static_cast<char>('0' + pennies % 10);
  const auto bodySize = static_cast<std::size_t>(end - body.data());

  char* out = bytes_.data();
  const std::size_t room = style.floatingDollar ? style.width : style.width - 1;
  if (bodySize > room) *out++ = '%';
  if (!style.floatingDollar) *out++ = '$';
  if (bodySize < room) out = std::fill_n(out, room - bodySize, style.fill);
  out = std::copy(body.data(), end, out);
  return {bytes_.data(), static_cast<std::size_t>(out - bytes_.data())};
}

std::string_view AmountText::FormatIn(Cents amount, AmountFormat format, std::size_t room) {
  const std::string_view shown = Format(amount, format);
  if (shown.size() <= room) return shown;
  char* out = bytes_.data();
  *out++ = '%';
  if (amount < 0) *out++ = '-';
  out = DollarDigits(Magnitude(amount) / 100, false, out);
  const auto size = static_cast<std::size_t>(out - bytes_.data());
  if (size <= room) return {bytes_.data(), size};
  std::fill_n(bytes_.data(), room, '%');
  return {bytes_.data(), room};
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
