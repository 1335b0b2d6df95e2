#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace duebook {

// A number as the system writes it into messages, screen lines and printed lines: a blank for
// the sign (a minus when negative), the digits, and one trailing blank. The value is taken in
// single precision: whole numbers show all their digits (" 53 ", " 1001 ", "-3 "); other
// values show at most 7 significant digits without trailing zeros and without a leading zero
// (" .5 ", " 12.5 ", " 3.333333 "); values too large or too small for that use the exponent
// form (" 1E+07 ", " 1.234568E+07 ", " 1E-04 "): the plain form covers .001 to 9999999.
// A value beyond the single-precision range shows as the largest single value.
std::string FormatNumber(double value);

// The same text without the trailing blank: a number converted to text for storage (a check
// number is stored as " 1001").
std::string NumberToText(double value);

// FormatNumber's text kept in place, for the counters and record numbers a long run shows at
// every record: a whole number of up to seven digits is written without an allocation.
class NumberText {
 public:
  // The text of value, valid until the next Format.
  std::string_view Format(double value);

  // The length of Format's text of a whole number of up to seven digits, without writing it;
  // 0 for any other number, whose text must be written to be measured.
  static std::size_t WholeLength(long number);

 private:
  std::array<char, 24> bytes_{};
};

}  // namespace duebook
