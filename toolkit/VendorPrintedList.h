#pragma once

#include "toolkit/VendorListingContext.h"
#include "toolkit/VendorSequence.h"

namespace duebook {

// The vendor list on paper: 60 lines a page, the page header included, one printer job from
// the printer's set-up codes to its reset. Ends with a wait for a key on a cleared screen.
void PrintVendorList(VendorListingContext& context, const VendorSequence& sequence);

}  // namespace duebook
