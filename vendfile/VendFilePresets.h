#pragma once

#include "toolkit/ScreenText.h"
#include "toolkit/VendorListingSettings.h"
#include "toolkit/VendorLookupSettings.h"

namespace duebook {

// How the vendor file program sets up the shared pieces.

// Red on white: the edit function, its vendor display and the erase question, when colour is
// on.
inline constexpr ColourScheme kVendfileScreenColours{4, 7, 7};

inline constexpr VendorLookupSettings kVendfileLookup{
    .reading = {12, 0},
    .comparing = {24, 20},
    .emptyFileMessage = "No vendor data in file; press RETURN to Continue: ",
    .resetsFoundFlag = true,
    .missFlag = FoundFlag::kUnset,
    .emptyFileIsMiss = false,
    .showsNotFoundNotice = false,
    .display = {.colours = kVendfileScreenColours, .showsFileNumber = true},
};

// Menus with a return item and the printer type asked; the program starts over once a list on
// screen ends.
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

}  // namespace duebook
