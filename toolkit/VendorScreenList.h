#pragma once

#include "toolkit/VendorListingContext.h"
#include "toolkit/VendorSequence.h"

namespace duebook {

// The vendor list on screen, page by page: 22 lines a page, the page header included. The user
// can stop at every full page; the list ends with a wait for a key.
void ListVendorsOnScreen(VendorListingContext& context, const VendorSequence& sequence);

}  // namespace duebook
