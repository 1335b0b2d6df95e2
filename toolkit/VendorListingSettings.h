#pragma once

#include <cstddef>
#include <string_view>

#include "toolkit/SortPass.h"

namespace duebook {

// Where the three programs' copies of the vendor listing differ, as data. Everything else of the
// listing is common.
struct VendorListingSettings {
  // The menus, and where a listing leads.
  bool returnItems;              // both menus end with "Return to Previous Menu"
  bool restartsAfterScreenList;  // the program starts over once a list on screen ends
  bool menuAfterPrinting;        // a printout ends at the listing's first menu again
  // Paper.
  bool asksPrinterType;      // else always the dot-matrix codes
  std::size_t printedRules;  // length of the "=" lines
  // Sorting.
  std::size_t numericKeyLength;  // how many of the vendor number's last characters make its key
  SortPassSettings sortPass;     // the progress and the messages of the sort screen
  std::string_view sortedTitle;
  // The list on screen.
  bool listInWhiteOnRed;  // its screens in bright white on red when colour is on
  int numberColumn, vendorNumberColumn, nameColumn, accountColumn;
  int ruleColumn;
  std::size_t ruleLength;
  int headerLines;  // the line count after a page header; a page is full at 22 lines
  std::string_view pagePrompt;
  std::string_view pageKeys;  // the keys the page prompt takes; empty: any key goes on
  std::string_view endPrompt;
};

}  // namespace duebook
