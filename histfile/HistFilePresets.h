#pragma once

#include "histfile/HistoryScreens.h"
#include "toolkit/PayablesForm.h"
#include "toolkit/RecordEdit.h"
#include "toolkit/RecordFormSettings.h"
#include "toolkit/VendorListingSettings.h"
#include "toolkit/VendorLookupSettings.h"

namespace duebook {

// How the history program sets up the shared pieces.

// A paid bill shown, then corrected line by line, with this program's own texts.
inline constexpr RecordFormSettings kHistfileForm{
    .showsNoChangesHint = true,
    .displayPassNote = "Displaying Record# ",
    .backUpHint = "Enter '^' to Back Up",
    .tooLongMessage = "ENTRY TOO LONG!",
    .tooLongCentred = true,
    .tooLongHint = "Enter '^' to back up",
};

inline constexpr RecordEditSettings<HistoryRecord> kHistfileRecordEdit{
    .emptyFileMessage = "History file empty.....",
    .form = kHistfileForm,
    .fieldsOf = HistoryEditFields,
};

inline constexpr VendorLookupSettings kHistfileLookup{
    .reading = {12, 12},
    .comparing = {24, 20},
    .emptyFileMessage = "No vendor data in file; press RETURN to Continue: ",
    .resetsFoundFlag = true,
    .missFlag = FoundFlag::kNoData,
    .emptyFileIsMiss = true,
    .showsNotFoundNotice = false,
    .display = {.colours = kHistfileVendorColours, .showsFileNumber = true},
};

// Two choices a menu and always the dot-matrix codes, on 120-column rules, paged with C or Q;
// the list on screen is the vendor file program's.
inline constexpr VendorListingSettings kHistfileListing{
    .returnItems = false,
    .restartsAfterScreenList = false,
    .menuAfterPrinting = false,
    .asksPrinterType = false,
    .printedRules = 120,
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
    .pagePrompt = "Press <C> to Continue or 'Q' to Quit",
    .pageKeys = "CQ",
    .endPrompt = "End of Data...Press any key to continue",
};

}  // namespace duebook
