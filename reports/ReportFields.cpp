/*
 * Turns the text of a field into cents or a day number, and a day number into a date, with nullopt
 * keeping unreadable text apart from a true zero.
 */
#include "reports/ReportFields.h"

#include <cstdio>

#include "datafiles/LeadingNumber.h"
#include "datafiles/StoredDate.h"
#include "datafiles/TextFields.h"

namespace duebook {

std::optional<Cents> ReadAmount(std::string_view field) {
  const std::string text = Unpadded(field);
  if (text.find_first_not_of(' ') == std::string::npos) return Cents{0};
  const LeadingNumber number = ScanLeadingNumber(text);
  // The numeral is a view into text, so this is the offset just past it: "12.3O" stops at 4 of 5
  // characters and is refused.
  const std::size_t end =
      static_cast<std::size_t>(number.numeral.data() - text.data()) + number.numeral.size();
  if (!number.HasDigits() || end != text.size()) return std::nullopt;
  return CentsValue(text);
}

std::optional<long> StoredDay(std::string_view field) {
  const std::optional<StoredDate> date = ReadStoredDate(field);
  if (!date || !IsCalendarDay(*date)) return std::nullopt;
  return DayNumber(*date);
}

std::string IsoDateText(long day) {
  const StoredDate date = DateOfDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace duebook
