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

inline constexpr VendorListingSettings kVendfileListing{
    .returnItems = true,
    .restartsAfterScreenList = true,
    .menuAfterPrinting = true,
    .asksPrinterType = true,
    .printedRules = 127,
    .numericKeyLength = 5,
    .sortPass = {.showsReadingProgress = true, .centresMessages = true},
    .sortedTitle = "LIST/PRINT SORTED DATA",
    .listInWhiteOnRed = false,
    .numberColumn = 3,
    .vendorNumberColumn = 11,
    .nameColumn = 19,
    .accountColumn = 53,
    .ruleColumn = 3,
    .ruleLength = 75,
    .headerLines = 5,
    .pagePrompt = "Press RETURN to Continue or 'Q' to Quit",
    .pageKeys = "",
    .endPrompt = "End of Data...Press any key to continue",
};

// The history program's listing is the vendor file program's without the return items, the
// restarts and the printer type, on 120-column rules, paged with C or Q.
inline constexpr VendorListingSettings kHistfileListing = [] {
  VendorListingSettings settings = kVendfileListing;
  settings.returnItems = false;
  settings.restartsAfterScreenList = false;
  settings.menuAfterPrinting = false;
  settings.asksPrinterType = false;
  settings.printedRules = 120;
  settings.pagePrompt = "Press <C> to Continue or 'Q' to Quit";
  settings.pageKeys = "CQ";
  return settings;
}();

// The payables entry program lists on screen only, so its paper and menu settings are unused.
inline constexpr VendorListingSettings kPayaddListing{
    .returnItems = false,
    .restartsAfterScreenList = false,
    .menuAfterPrinting = false,
    .asksPrinterType = false,
    .printedRules = 0,
    .numericKeyLength = 4,
    .sortPass = {.showsReadingProgress = false, .centresMessages = false},
    .sortedTitle = "LIST/PRINT  SORTED DATA",
    .listInWhiteOnRed = true,
    .numberColumn = 2,
    .vendorNumberColumn = 10,
    .nameColumn = 20,
    .accountColumn = 54,
    .ruleColumn = 2,
    .ruleLength = 76,
    .headerLines = 6,
    .pagePrompt = "Select <C>ontinue; <Q>uit --> ",
    .pageKeys = "CQ",
    .endPrompt = "End of Data...Press RETURN TO Continue --> ",
};

}  // namespace duebook
