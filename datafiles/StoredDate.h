#pragma once

#include <optional>
#include <string_view>

namespace duebook {

// The ways a date stands in a record's field.
enum class DateForm {
  kDashedLongYear,   // MM-DD-YYYY: the date the check run stores
  kSlashShortYear,   // MM/DD/YY: a date typed on the form
  kSlashLongYear,    // MM/DD/YYYY: a date typed with the century
};

struct StoredDate {
  int year = 0;  // with its century
  int month = 0;
  int day = 0;
  DateForm form = DateForm::kDashedLongYear;
};

// The date of a field in one of the forms above, trailing blanks aside; anything else is no
// date. A two-digit year 50 to 99 is 19xx and 00 to 49 is 20xx. Only the digits are read:
// "13/45/90" is a stored date, but not a day of the calendar (IsCalendarDay).
std::optional<StoredDate> ReadStoredDate(std::string_view field);

// Whether the date names a day that exists (no 02/30, no month 13).
bool IsCalendarDay(const StoredDate& date);

// The day as a count of days from 1970-01-01, for the days between two dates; only for a date
// that IsCalendarDay.
long DayNumber(const StoredDate& date);

// The day of a DayNumber, the other way round.
StoredDate DateOfDay(long day);

// A day given on a command line: YYYY-MM-DD, or in a form the records store (ReadStoredDate),
// when it names a day of the calendar; as its DayNumber.
std::optional<long> TypedDay(std::string_view text);
// The forms TypedDay takes, as a refusal names them.
inline constexpr std::string_view kTypedDayForms = "YYYY-MM-DD, MM/DD/YY, MM/DD/YYYY or MM-DD-YYYY";

}  // namespace duebook
