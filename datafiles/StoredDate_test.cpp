/*
 * Pins down how dates are read from record fields, checked against the calendar, turned into day
 * counts and back, and accepted from a command line. Expected day counts and calendar answers
 * start from ReadStoredDate, so a break in reading shows up in every test here. The first test
 * therefore covers reading alone, with a table of accepted and refused fields.
 */
#include "datafiles/StoredDate.h"

#include <gtest/gtest.h>

#include <tuple>

namespace duebook {
namespace {

struct DateCase {
  const char* field;
  bool isDate;
  int year = 0, month = 0, day = 0;
  DateForm form = DateForm::kDashedLongYear;
};

TEST(StoredDateTest, ReadsTheThreeStoredFormsAndNothingElse) {
  const DateCase cases[] = {
      {"03-15-1990", true, 1990, 3, 15, DateForm::kDashedLongYear},
      {"03-15-1990    ", true, 1990, 3, 15, DateForm::kDashedLongYear},  // the field's padding
      {"03/15/90", true, 1990, 3, 15, DateForm::kSlashShortYear},
      {"12/31/99", true, 1999, 12, 31, DateForm::kSlashShortYear},
      {"01/01/50", true, 1950, 1, 1, DateForm::kSlashShortYear},  // the window's edges
      {"12/31/49", true, 2049, 12, 31, DateForm::kSlashShortYear},
      {"01/01/00", true, 2000, 1, 1, DateForm::kSlashShortYear},
      {"07/04/2026", true, 2026, 7, 4, DateForm::kSlashLongYear},
      {"13/45/90", true, 1990, 13, 45, DateForm::kSlashShortYear},  // digits, not a day
      {"", false},
      {"        ", false},
      {" 3/15/90", false},  // a leading blank is not the stored form
      {"3/15/90", false},
      {"03-15-90", false},  // dashes come with the century
      {"03/15-90", false},
      {"03/15/1990x", false},
      {"O3/15/90", false},
      {"03/15/9O", false},
      {"MM/DD/YY", false},
  };
  for (const DateCase& c : cases) {
    const std::optional<StoredDate> date = ReadStoredDate(c.field);
    // Stops the test on a mismatch, since the checks below dereference the optional.
    ASSERT_EQ(date.has_value(), c.isDate) << '"' << c.field << '"';
    if (!c.isDate) continue;
    EXPECT_EQ(date->year, c.year) << c.field;
    EXPECT_EQ(date->month, c.month) << c.field;
    EXPECT_EQ(date->day, c.day) << c.field;
    EXPECT_EQ(date->form, c.form) << c.field;
  }
}

TEST(StoredDateTest, OnlyDaysOfTheCalendarCount) {
  // Dereferences unchecked, so each field must have a stored form; "13/10/2024" still reads, and
  // only the calendar check turns it down.
  auto day = [](const char* field) { return IsCalendarDay(*ReadStoredDate(field)); };
  EXPECT_TRUE(day("02/29/2024"));
  EXPECT_FALSE(day("02/29/2025"));
  EXPECT_FALSE(day("02/30/2024"));
  EXPECT_FALSE(day("00/10/2024"));
  EXPECT_FALSE(day("13/10/2024"));
  EXPECT_FALSE(day("04/00/2024"));
  EXPECT_FALSE(day("04/31/2024"));
}

TEST(StoredDateTest, DayNumbersCountTheDaysBetween) {
  auto number = [](const char* field) { return DayNumber(*ReadStoredDate(field)); };
  EXPECT_EQ(number("01-01-1970"), 0);
  EXPECT_EQ(number("03/01/24") - number("02/28/24"), 2);  // through a leap day
  EXPECT_EQ(number("01/01/2027") - number("12/31/2026"), 1);
  // The span is 100 years: 36500 days plus 25 leap days, less one because both ends are days, not
  // midnights.
  EXPECT_EQ(number("12/31/49") - number("01/01/50"), 36524);  // 2049 comes after 1950
  // Includes a day before the epoch, whose number is -1, and 2100, which has no leap day.
  for (const char* field : {"01-01-1970", "02/29/24", "12/31/1969", "03/01/2100"}) {
    const StoredDate date = DateOfDay(number(field));
    const StoredDate read = *ReadStoredDate(field);
    // The form is left out because a day count cannot carry it.
    EXPECT_EQ(std::tie(date.year, date.month, date.day), std::tie(read.year, read.month, read.day))
        << field;
  }
}

TEST(StoredDateTest, ADayTypedOnTheCommandLineIsIsoOrAStoredFormAndOfTheCalendar) {
  const long day = DayNumber(*ReadStoredDate("03-31-2026"));
  for (const char* same : {"2026-03-31", "03/31/26", "03/31/2026", "03-31-2026"}) {
    EXPECT_EQ(TypedDay(same), day) << same;
  }
  // The ISO form allows no trailing blank, unlike the stored forms, and 2026 has no February 29.
  for (const char* not_ : {"2026-02-29", "2026-13-01", "2026-3-31", "26-03-31", "2026/03/31",
                           "20260331", "2026-03-31 ", "today", ""}) {
    EXPECT_FALSE(TypedDay(not_)) << '"' << not_ << '"';
  }
}

}  // namespace
}  // namespace duebook
