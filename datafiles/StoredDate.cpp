/*
 * Turns date text into year, month and day, and those into a day count and back. Reading checks
 * only the layout and the digits; whether the day exists is a separate question, to be asked
 * before a date is turned into a day number. TypedDay chains the three steps for text in either
 * the stored layouts or year-first with dashes.
 */
#include "datafiles/StoredDate.h"

#include <chrono>
#include <cstddef>

namespace duebook {
namespace {

// The number of count digits at from, or -1 when any of them is not a digit.
int DigitsAt(std::string_view text, std::size_t from, std::size_t count) {
  // There is no bounds check: callers test the text's length first.
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::chrono::year_month_day CalendarOf(const StoredDate& date) {
  return std::chrono::year_month_day{std::chrono::year{date.year},
                                     std::chrono::month{static_cast<unsigned>(date.month)},
                                     std::chrono::day{static_cast<unsigned>(date.day)}};
}

}  // namespace

// Trailing blanks are dropped, so a blank field becomes empty and fails the length test. A result
// may still be no real day: 02/30/2026 is returned.
std::optional<StoredDate> ReadStoredDate(std::string_view field) {
  const std::size_t last = field.find_last_not_of(' ');
  const std::string_view text = last == std::string_view::npos ? "" : field.substr(0, last + 1);
  if (text.size() != 8 && text.size() != 10) return std::nullopt;
  const char separator = text[2];
  if ((separator != '-' && separator != '/') || text[5] != separator) return std::nullopt;
  // Month, day and two separators take 6 characters, leaving 2 or 4 for the year.
  const std::size_t yearDigits = text.size() - 6;
  // The check run's dashes always come with the century.
  if (separator == '-' && yearDigits != 4) return std::nullopt;
  StoredDate date;
  date.month = DigitsAt(text, 0, 2);
  date.day = DigitsAt(text, 3, 2);
  date.year = DigitsAt(text, 6, yearDigits);
  if (date.month < 0 || date.day < 0 || date.year < 0) return std::nullopt;
  if (yearDigits == 2) {
    // Two-digit years fall in 1950 to 2049: 50 gives 1950, 49 gives 2049.
    date.year += date.year >= 50 ? 1900 : 2000;
    date.form = DateForm::kSlashShortYear;
  } else {
    date.form = separator == '-' ? DateForm::kDashedLongYear : DateForm::kSlashLongYear;
  }
  return date;
}

bool IsCalendarDay(const StoredDate& date) {
  // The month range is tested before the conversion to unsigned; ok() then rejects days past the
  // month's end, leap years included.
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && CalendarOf(date).ok();
}

long DayNumber(const StoredDate& date) {
  // Days count from 1970-01-01 as 0, so 1970-01-02 is 1 and earlier dates are negative.
  return std::chrono::sys_days{CalendarOf(date)}.time_since_epoch().count();
}

StoredDate DateOfDay(long day) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  StoredDate stored;
  stored.year = static_cast<int>(date.year());
  stored.month = static_cast<int>(static_cast<unsigned>(date.month()));
  stored.day = static_cast<int>(static_cast<unsigned>(date.day()));
  return stored;
}

std::optional<long> TypedDay(std::string_view text) {
  std::optional<StoredDate> date;
  // Stored dates have separators at 2 and 5, so dashes at 4 and 7 cannot be mistaken for one.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    StoredDate iso;
    iso.year = DigitsAt(text, 0, 4);
    iso.month = DigitsAt(text, 5, 2);
    iso.day = DigitsAt(text, 8, 2);
    if (iso.year >= 0 && iso.month >= 0 && iso.day >= 0) date = iso;
  } else {
    date = ReadStoredDate(text);
  }
  if (!date || !IsCalendarDay(*date)) return std::nullopt;
  return DayNumber(*date);
}

}  // namespace duebook
