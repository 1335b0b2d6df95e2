#pragma once

#include <string>
#include <string_view>

#include "datafiles/Records.h"
#include "histfile/HistFileProgram.h"
#include "toolkit/SortPass.h"

namespace duebook {

// What each sorted order is called: its sort menu item, the name in the listing's page titles
// and the title of the screen while it sorts.
struct HistorySortNames {
  std::string_view menuItem;
  std::string_view sequenceName;
  std::string_view sortingTitle;
};
HistorySortNames NamesOf(HistorySort sort);

// A date paid as a key that sorts by year, month and day. The check run stores the date month
// first (MM-DD-YYYY) and a date typed on the form is MM/DD/YY, whose year 50 to 99 is taken as
// 19xx and 00 to 49 as 20xx. Both come before any other text, which sorts as it is stored.
// Every key has the same length, so whatever follows it in a sort key lines up.
std::string DateOrderKey(std::string_view datePaid);

// A record's key in the order, from its bytes: vendor number and date paid, date paid and check
// number, or vendor name and check number, each field at its full width.
SortKeyOf HistorySortKey(HistorySort sort);

}  // namespace duebook
