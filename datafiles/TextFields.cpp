#include "datafiles/TextFields.h"

#include <charconv>

#include "datafiles/LeadingNumber.h"

namespace duebook {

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
  std::from_chars(number.numeral.data(), number.numeral.data() + number.numeral.size(), magnitude);
  return number.negative ? -magnitude : magnitude;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace duebook
