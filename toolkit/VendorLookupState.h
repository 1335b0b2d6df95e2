#pragma once

#include <string>

#include "datafiles/Records.h"
#include "toolkit/VendorLookupSettings.h"

namespace duebook {

// What the lookup, the display and their caller share for the whole run of one program.
struct VendorLookupState {
  explicit VendorLookupState(const VendorLookupSettings& programSettings)
      : settings(programSettings) {}

  const VendorLookupSettings& settings;
  // Set by the caller: the number searched for, and the vendor code as the user typed it (a
  // rejected match puts it back into the vendor number text).
  double targetNumber = 0;
  std::string typedCode;
  // kFound after a match; otherwise what the settings leave there.
  FoundFlag foundFlag = FoundFlag::kUnset;
  long foundRecord = 0;  // the record number of the match
  // The current vendor: after a match, the matching record.
  VendorRecord vendor;
  // The lookup returns right after its scan: no display, no confirmation.
  bool quietLookup = false;
  // The display returns after showing the vendor instead of the caller's own choices.
  bool displayOnly = false;
  // While a new vendor is added: a "N" at the confirmation still counts as found.
  bool addVendorMode = false;
};

}  // namespace duebook
