#include "datafiles/TextFields.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "datafiles/LeadingNumber.h"

namespace duebook {

std::string Unpadded(std::string_view stored) {
  return std::string(WithoutPadding(stored));
}

std::string Trimmed(std::string_view stored) {
  std::string_view text = WithoutPadding(stored);
  std::size_t first = 0;
  while (first < text.size() && IsPaddingByte(text[first])) ++first;
  return std::string(text.substr(first));
}

std::string FitField(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

double NumericValue(std::string_view text) {
  LeadingNumber number = ScanLeadingNumber(text);
  if (!number.HasDigits()) return 0.0;
  double magnitude = 0.0;
  // The numeral is a plain decimal without sign, which from_chars reads locale-independently.
  const auto [end, error] = std::from_chars(
      number.numeral.data(), number.numeral.data() + number.numeral.size(), magnitude);
  // A numeral beyond any double is the largest one, so that a huge number typed stays huge
  // for every comparison; one too small to hold is 0.
  if (error == std::errc::result_out_of_range) {
    const bool wholePart = number.wholeDigits.find_first_not_of('0') != std::string_view::npos;
    magnitude = wholePart ? std::numeric_limits<double>::max() : 0.0;
  }
  return number.negative ? -magnitude : magnitude;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}

}  // namespace duebook
