#pragma once

#include <cstddef>
#include <string_view>

namespace duebook {

// The leading decimal number of a text, split into its parts: leading blanks skipped, then an
// optional sign, digits and at most one decimal point. NumericValue and CentsValue both read
// amounts through this, so a text has the same number in dollars and in cents.
struct LeadingNumber {
  bool negative = false;
  std::string_view wholeDigits;     // the digits before the point
  std::string_view fractionDigits;  // the digits after it
  std::string_view numeral;         // digits and point as written, without the sign

  bool HasDigits() const { return !wholeDigits.empty() || !fractionDigits.empty(); }
};

inline LeadingNumber ScanLeadingNumber(std::string_view text) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  auto digitsFrom = [&](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) ++end;
    return text.substr(from, end - from);
  };

  LeadingNumber number;
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return number;
  if (text[at] == '+' || text[at] == '-') {
    number.negative = text[at] == '-';
    ++at;
  }
  std::size_t numeralStart = at;
  number.wholeDigits = digitsFrom(at);
  at += number.wholeDigits.size();
  if (at < text.size() && text[at] == '.') {
    number.fractionDigits = digitsFrom(at + 1);
    at += 1 + number.fractionDigits.size();
  }
  number.numeral = text.substr(numeralStart, at - numeralStart);
  return number;
}

}  // namespace duebook
