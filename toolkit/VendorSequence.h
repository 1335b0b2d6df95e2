#pragma once

#include <optional>
#include <string>

#include "platform/Clock.h"
#include "toolkit/KeySort.h"
#include "toolkit/VendorListing.h"
#include "toolkit/VendorListingContext.h"

namespace duebook {

// The order in which a listing takes the vendor records: file order, or the order of the
// sorted work lists.
struct VendorSequence {
  std::string name;  // "UNSORTED", "ALPHA" or "NUMERIC", shown in the page titles
  long count = 0;
  std::optional<SortLists> sorted;

  // The record number of the listing's line-th record (from 1).
  long RecordAt(long line) const;

  // "VENDOR FILE LISTING <<ALPHA>> SEQUENCE * AS OF " with today's date and time.
  std::string PageTitle(Clock& clock) const;
};

// Every record of a file of count records, in file order.
VendorSequence FileOrder(long count);

// Reads every record's key into the sort lists and sorts them, showing the sort screen.
VendorSequence SortVendors(VendorListingContext& context, VendorSort sort);

}  // namespace duebook
