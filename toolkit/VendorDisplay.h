#pragma once

#include <array>
#include <string>

#include "datafiles/Records.h"
#include "toolkit/VendorLookupState.h"

namespace duebook {

class Console;

// A vendor field as the vendor screens label it.
struct VendorScreenField {
  const char* label;
  std::string VendorRecord::*text;
};

// The nine fields in the order every vendor screen shows them: the account number second,
// although it is stored last.
inline constexpr std::array<VendorScreenField, 9> kVendorScreenFields{{
    {"Vend#:", &VendorRecord::vendorNumber},
    {"Acct#:", &VendorRecord::accountNumber},
    {"Vendor:", &VendorRecord::vendorName},
    {"Addr#1:", &VendorRecord::address1},
    {"Addr#2:", &VendorRecord::address2},
    {"City:", &VendorRecord::city},
    {"State:", &VendorRecord::state},
    {"Zip:", &VendorRecord::zip},
    {"Tel#:", &VendorRecord::telephone},
}};

// Shows the current vendor (state.vendor) with its record number (state.foundRecord) on the
// "VENDOR FILE DATA DISPLAY" screen of the program's version, each field padded or cut to its
// width, and returns whether the caller goes on with its own choices: true while displayOnly
// is unset, as in the vendor file program's edit function, which then offers its change,
// delete and exit choices itself. The lookup shows its match here and always goes on to its
// own confirmation.
bool VendorDisplay(Console& console, bool colourOn, const VendorLookupState& state);

}  // namespace duebook
