#include "datafiles/TextFields.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "datafiles/LeadingNumber.h"

namespace duebook {
namespace {

constexpr std::string_view kPadding(" \0", 2);

}  // namespace

std::string Unpadded(std::string_view stored) {
  const std::size_t end = stored.find_last_not_of(kPadding);
  return std::string(end == std::string_view::npos ? std::string_view() : stored.substr(0, end + 1));
}

std::string Trimmed(std::string_view stored) {
  const std::size_t first = stored.find_first_not_of(kPadding);
  if (first == std::string_view::npos) return "";
  return std::string(stored.substr(first, stored.find_last_not_of(kPadding) - first + 1));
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
