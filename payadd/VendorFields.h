#pragma once

#include <string>
#include <utility>

#include "datafiles/Records.h"

namespace duebook {

// The fields a bill takes from its vendor and gives a new vendor, each of the same width in
// both records: copied one way when a vendor is found, the other way when one is added.
inline constexpr std::pair<std::string PayableRecord::*, std::string VendorRecord::*>
    kVendorFieldsOfABill[] = {
        {&PayableRecord::vendorNumber, &VendorRecord::vendorNumber},
        {&PayableRecord::vendorName, &VendorRecord::vendorName},
        {&PayableRecord::address1, &VendorRecord::address1},
        {&PayableRecord::address2, &VendorRecord::address2},
        {&PayableRecord::city, &VendorRecord::city},
        {&PayableRecord::state, &VendorRecord::state},
        {&PayableRecord::zip, &VendorRecord::zip},
        {&PayableRecord::accountNumber, &VendorRecord::accountNumber},
};

}  // namespace duebook
