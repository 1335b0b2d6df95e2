#pragma once

#include "datafiles/Records.h"
#include "toolkit/VendorLookupState.h"

namespace duebook {

class Console;

enum class VendorLookupResult {
  kFound,
  kNotFound,   // no match, or a match the user rejected
  kEmptyFile,  // the file holds no record; the user was told so
};

// Finds the first record of vendors, in file order, whose lookup number (the vendor number
// from its second character on) equals state.targetNumber; deleted vendors take part. Shows
// the scan as it goes. Unless the lookup is quiet, a match is shown on the vendor display and
// the user confirms it with Y or N; N rejects it unless a new vendor is being added. Sets
// state.foundFlag, and on a match state.foundRecord and state.vendor, as the program's
// settings give them.
VendorLookupResult VendorLookup(Console& console, VendorFile& vendors, bool colourOn,
                                VendorLookupState& state);

}  // namespace duebook
