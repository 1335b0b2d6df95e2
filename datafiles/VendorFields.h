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

// The vendor's fields into the bill; the bill's other fields stay as they are.
inline void CopyVendorIntoBill(const VendorRecord& vendor, PayableRecord& bill) {
  for (const auto& [billField, vendorField] : kVendorFieldsOfABill)
    bill.*billField = vendor.*vendorField;
}

// The vendor a bill names, with the telephone number that a bill does not hold.
inline VendorRecord VendorOfBill(const PayableRecord& bill, const std::string& telephone) {
  VendorRecord vendor;
  for (const auto& [billField, vendorField] : kVendorFieldsOfABill)
    vendor.*vendorField = bill.*billField;
  vendor.telephone = telephone;
  return vendor;
}

}  // namespace duebook
