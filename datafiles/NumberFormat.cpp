#include "datafiles/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace duebook {
namespace {

constexpr int kSignificantDigits = 7;
// Decimal exponents written without the exponent form: .001 up to 9999999.
constexpr int kSmallestFixedExponent = -3;
constexpr int kLargestFixedExponent = kSignificantDigits - 1;

// A positive single-precision value as its significant digits (rounded to seven, trailing
// zeros removed) and the decimal exponent of the first of them: 12.5 is "125" and 1.
struct Significand {
  std::string digits;
  int exponent = 0;
};

Significand SignificandOf(float magnitude) {
  char buffer[32];
  // Scientific form "d.dddddde+XX": the rounding to seven digits is done here, exactly.
  char* end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                            std::chars_format::scientific, kSignificantDigits - 1)
                  .ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t e = text.find('e');

  Significand significand;
  significand.digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
  significand.digits.erase(significand.digits.find_last_not_of('0') + 1);
  std::string_view exponentDigits = text.substr(e + 2);
  std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(),
                  significand.exponent);
  if (text[e + 1] == '-') significand.exponent = -significand.exponent;
  return significand;
}

std::string FixedForm(const Significand& s) {
  if (s.exponent < 0) return "." + std::string(-s.exponent - 1, '0') + s.digits;
  std::size_t wholeLength = static_cast<std::size_t>(s.exponent) + 1;
  if (s.digits.size() <= wholeLength) {
    return s.digits + std::string(wholeLength - s.digits.size(), '0');
  }
  return s.digits.substr(0, wholeLength) + "." + s.digits.substr(wholeLength);
}

std::string ExponentForm(const Significand& s) {
  std::string mantissa = s.digits.substr(0, 1);
  if (s.digits.size() > 1) mantissa += "." + s.digits.substr(1);
  int size = std::abs(s.exponent);
  return mantissa + (s.exponent < 0 ? "E-" : "E+") + (size < 10 ? "0" : "") + std::to_string(size);
}

// The value taken in single precision; beyond its range the largest single value is shown.
float SingleOf(double value) {
  constexpr double kLargestSingle = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargestSingle, kLargestSingle));
}

// A whole number of up to seven digits, by far the most common, is its sign's position and its
// digits: written into out, and their count; 0 for any other value.
std::size_t WholeNumberText(float single, std::span<char, 16> out) {
  constexpr float kFirstExponentForm = 1e7F;
  const float magnitude = std::fabs(single);
  if (magnitude >= kFirstExponentForm || magnitude != std::trunc(magnitude)) return 0;
  out[0] = single < 0.0F ? '-' : ' ';
  const char* end = std::to_chars(out.data() + 1, out.data() + out.size(),
                                  static_cast<long>(magnitude)).ptr;
  return static_cast<std::size_t>(end - out.data());
}

// The text of any other value.
std::string FractionOrExponentText(float single) {
  Significand s = SignificandOf(std::fabs(single));
  bool fixed = s.exponent >= kSmallestFixedExponent && s.exponent <= kLargestFixedExponent;
  return (single < 0.0F ? "-" : " ") + (fixed ? FixedForm(s) : ExponentForm(s));
}

}  // namespace

std::string NumberToText(double value) {
  const float single = SingleOf(value);
  std::array<char, 16> whole;
  const std::size_t length = WholeNumberText(single, whole);
  if (length > 0) return std::string(whole.data(), length);
  return FractionOrExponentText(single);
}

std::string_view NumberText::Format(double value) {
  const float single = SingleOf(value);
  std::size_t length = WholeNumberText(single, std::span<char, 16>(bytes_.data(), 16));
  if (length == 0) {
    // The longest such text, "-3.402823E+38", leaves room for the blank.
    const std::string text = FractionOrExponentText(single);
    length = text.copy(bytes_.data(), bytes_.size() - 1);
  }
  bytes_[length] = ' ';
  return {bytes_.data(), length + 1};
}

std::size_t NumberText::WholeLength(long number) {
  constexpr long kFirstExponentForm = 10'000'000;
  if (number <= -kFirstExponentForm || number >= kFirstExponentForm) return 0;
  // The sign's place, the digits and the trailing blank; compared, not divided, as a pass
  // measures a number at every record.
  const long magnitude = number < 0 ? -number : number;
  std::size_t length = 3;
  for (long next = 10; next <= magnitude; next *= 10) ++length;
  return length;
}

std::string FormatNumber(double value) {
  return NumberToText(value) + " ";
}

}  // namespace duebook
