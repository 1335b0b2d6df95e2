#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datafiles/Money.h"

namespace duebook {

// The text of a field without its trailing blanks and zero bytes, as a report shows it.

// The amount of a field in cents: a number (leading blanks, a sign, digits and a point) with
// nothing but blanks after it, or a blank field, which is 0.00 as the programs read it. Any
// other text cannot be read: no amount.
std::optional<Cents> ReadAmount(std::string_view field);

// The day of a stored date (ReadStoredDate) as a day number (DayNumber), when it names a day
// of the calendar; otherwise none.
std::optional<long> StoredDay(std::string_view field);

// A day number as YYYY-MM-DD.
std::string IsoDateText(long day);

}  // namespace duebook
