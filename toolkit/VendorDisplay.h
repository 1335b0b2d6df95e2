#pragma once

#include "toolkit/VendorLookupState.h"

namespace duebook {

class Console;

// Shows the current vendor (state.vendor) with its record number (state.foundRecord) on the
// "VENDOR FILE DATA DISPLAY" screen of the program's version, each field padded or cut to its
// width, and returns whether the caller goes on with its own choices: true while displayOnly
// is unset, as in the vendor file program's edit function, which then offers its change,
// delete and exit choices itself. The lookup shows its match here and always goes on to its
// own confirmation.
bool VendorDisplay(Console& console, bool colourOn, const VendorLookupState& state);

}  // namespace duebook
