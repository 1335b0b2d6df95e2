#pragma once

#include "toolkit/RecordFormSettings.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorListingSettings.h"
#include "toolkit/VendorLookupSettings.h"

namespace duebook {

// How the payables entry program sets up the shared pieces.

// White on blue: the add cycle and its vendor display, when colour is on. The border stays as
// it is.
inline constexpr ColourScheme kPayaddScreenColours{7, 1, -1};

// A new bill typed key by key.
inline constexpr RecordFormSettings kPayaddForm{
    .style = EntryStyle::kKeystroke,
    .title = "DATA ENTRY/EDIT SCREEN",
    .firstPass = FormPass::kAdd,
    .keyFieldNote = "Adding Record# ",
    .redrawsWhenKeyRefused = true,
    .backUpTone = Cue::kBackUpTone,
};

inline constexpr VendorLookupSettings kPayaddLookup{
    .reading = {12, 12},
    .comparing = {14, 12},
    .emptyFileMessage = "No vendor data in file; press RETURN TO Continue: ",
    .resetsFoundFlag = false,
    .missFlag = FoundFlag::kNotFound,
    .emptyFileIsMiss = false,
    .showsNotFoundNotice = true,
    .display = {.colours = kPayaddScreenColours, .showsFileNumber = false},
};

// Lists on screen only, so its paper and menu settings are unused.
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
