#pragma once

#include "toolkit/BillSummaryLine.h"
#include "toolkit/PayablesForm.h"
#include "toolkit/RecordEdit.h"
#include "toolkit/RecordFormSettings.h"

namespace duebook {

// How the payables edit program sets up the shared pieces.

// A bill shown, then changed line by line.
inline constexpr RecordFormSettings kPayeditForm{
    .showsNoChangesHint = true,
    .enterStatusAfterTooLong = true,
};

inline constexpr RecordEditSettings<PayableRecord> kPayeditRecordEdit{
    .emptyFileMessage = "Payables file empty.....",
    .form = kPayeditForm,
    .fieldsOf = PayablesEditFields,
};

// The bills of the listing, and the one bill of the select screen.
inline constexpr BillColumns kPayeditListingColumns{2, 5, 11, 42, 63, 74, 75};
inline constexpr BillColumns kPayeditSelectColumns{2, 7, 13, 44, 63, 74, 75};

}  // namespace duebook
