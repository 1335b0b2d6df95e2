#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "toolkit/VendorListing.h"
#include "toolkit/VendorListingContext.h"

namespace duebook {

// The order in which a listing takes the vendor records: file order, or the order of a sort.
struct VendorSequence {
  std::string name;  // "UNSORTED", "ALPHA" or "NUMERIC", shown in the page titles
  long count = 0;
  std::optional<std::vector<long>> sorted;  // the record numbers in sorted order

  // The record number of the listing's line-th record (from 1).
  long RecordAt(long line) const;

  // "VENDOR FILE LISTING <<ALPHA>> SEQUENCE * AS OF " with today's date and time.
  std::string PageTitle(Clock& clock) const;
};

// Every record of a file of count records, in file order.
VendorSequence FileOrder(long count);

// Sorts the vendor file by the key of each record, showing the sort screen.
VendorSequence SortVendors(VendorListingContext& context, VendorSort sort);

}  // namespace duebook
