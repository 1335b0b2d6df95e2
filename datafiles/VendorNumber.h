#pragma once

#include <string_view>

#include "datafiles/TextFields.h"

namespace duebook {

// The number the vendor lookup finds a vendor by: the numeric value of the vendor number from
// its second character on (V0012, v0012 and X12 are all 12).
inline double LookupNumberOf(std::string_view vendorNumber) {
  return vendorNumber.empty() ? 0.0 : NumericValue(vendorNumber.substr(1));
}

// The lookup holds those numbers as single-precision reals, so two of them match when their
// single-precision values are equal. This is that value, with -0 taken as 0, so that a table
// keyed by it matches as the lookup does.
inline float VendorMatchValue(double lookupNumber) {
  const auto value = static_cast<float>(lookupNumber);
  return value == 0 ? 0.0f : value;
}

// Whether the lookup takes the two numbers for one vendor.
inline bool SameVendorNumber(double a, double b) {
  return VendorMatchValue(a) == VendorMatchValue(b);
}

}  // namespace duebook
