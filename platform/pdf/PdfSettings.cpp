/*
 * Turns the environment's text settings for printing to PDF into a PdfSettings value.
 * PdfSettingsFromEnvironment first looks at the destination and goes on to the offset and the
 * command only when that is "pdf". The parsers report bad text as std::invalid_argument, which is
 * turned here into a PlatformError that names the variable. Nothing is kept between calls, so each
 * call reads the environment afresh.
 */
#include "platform/pdf/PdfSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/PlatformError.h"

namespace duebook {
namespace {

constexpr double kLargestOffset = kPointsPerInch;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Text of blanks only has no first character to cut from, and substr at npos would throw
  // std::out_of_range.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One distance: a number and its unit, in points. A zero needs no unit.
double Distance(std::string_view text) {
  text = Trimmed(text);
  const char* end = text.data() + text.size();
  // from_chars takes no plus sign; one is allowed before a number that has no sign of its own.
  const bool plus = text.starts_with('+');
  const char* start = text.data() + (plus ? 1 : 0);
  double value = 0;
  const auto [unitStart, error] = std::from_chars(start, end, value);
  // The error is tested first, so *start is read only after a number was found there; for a lone
  // "+" start is already the end of the text.
  if (error != std::errc() || (plus && *start == '-')) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a distance");
  }
  const std::string_view unit = Trimmed(std::string_view(unitStart, end - unitStart));
  // Stays 0 for a bare zero; otherwise "0.1in" gives 7.2 and "-2mm" about -5.67.
  double points = 0;
  if (unit == "in") {
    points = value * kPointsPerInch;
  } else if (unit == "mm") {
    points = value * kPointsPerInch / 25.4;
  } else if (!(unit.empty() && value == 0)) {
    throw std::invalid_argument("\"" + std::string(text) + "\" needs the unit in or mm");
  }
  if (std::fabs(points) > kLargestOffset) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is more than an inch");
  }
  return points;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

}  // namespace

SheetOffset ParseCheckOffset(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    throw std::invalid_argument("give two distances, across and down, such as 0.1in,-2mm");
  }
  // The split is at the first comma, so a second one lands in the down part and fails there as
  // part of its unit. Braces evaluate from left to right: when both distances are bad, the message
  // is about the first.
  return {Distance(text.substr(0, comma)), Distance(text.substr(comma + 1))};
}

std::vector<std::string> CommandWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(" \t", at)) != std::string_view::npos) {
    // The last word has no blank after it; min turns npos into the text's end, where the next
    // search finds nothing and the loop stops.
    const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

PdfSettings PdfSettingsFromEnvironment() {
  PdfSettings settings;
  const std::string destination = Variable("DUEBOOK_PRINT_TO");
  // Unset and empty are the same here, since Variable returns "" for both.
  if (destination.empty()) return settings;
  if (destination != "pdf") {
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        "DUEBOOK_PRINT_TO is \"" + destination + "\"; it can only be pdf");
  }
  settings.enabled = true;
  if (const std::string offset = Variable("DUEBOOK_CHECK_OFFSET"); !offset.empty()) {
    try {
      settings.checkOffset = ParseCheckOffset(offset);
    } catch (const std::invalid_argument& error) {
      throw PlatformError(ErrorCode::DeviceUnavailable,
                          std::string("DUEBOOK_CHECK_OFFSET: ") + error.what());
    }
  }
  settings.command = CommandWords(Variable("DUEBOOK_PDF_COMMAND"));
  return settings;
}

}  // namespace duebook
