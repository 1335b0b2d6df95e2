/*
 * Decides in which order a listing takes the vendor records. FileOrder stores no list, so a line
 * number is the record number itself; SortVendors runs the sort pass with a key from KeyOf and
 * stores the record numbers it returns. RecordAt hides the difference from its callers.
 */
#include "toolkit/VendorSequence.h"

#include <algorithm>
#include <utility>

#include "toolkit/SortPass.h"

namespace duebook {
namespace {

// The sort key of a vendor from its record's bytes. The numeric order is the text order of (the
// end of) the vendor number field, not an order of numbers.
SortKeyOf KeyOf(VendorSort sort, std::size_t numericKeyLength) {
  if (sort == VendorSort::kAlpha) {
    const RecordField<VendorRecord> name = FieldOf(&VendorRecord::vendorName);
    return {name.width, [name](std::string_view vendor, std::string& key) {
              key.assign(BytesOf(vendor, name));
            }};
  }
  const RecordField<VendorRecord> number = FieldOf(&VendorRecord::vendorNumber);
  // The minimum keeps number.width - width from wrapping below zero when the setting exceeds the
  // field. In a field 6 wide with a key length of 4, "v00123" would give "0123".
  const std::size_t width = std::min(number.width, numericKeyLength);
  return {width, [number, width](std::string_view vendor, std::string& key) {
            key.assign(BytesOf(vendor, number).substr(number.width - width));
          }};
}

}  // namespace

long VendorSequence::RecordAt(long line) const {
  if (!sorted) return line;
  // Lines count from 1 and the vector from 0. The range is not checked, so line must lie in 1 to
  // count.
  return (*sorted)[static_cast<std::size_t>(line - 1)];
}

std::string VendorSequence::PageTitle(Clock& clock) const {
  return "VENDOR FILE LISTING <<" + name + ">> SEQUENCE * AS OF " + clock.Date() + " * " +
         clock.Time();
}

VendorSequence FileOrder(long count) {
  return VendorSequence{"UNSORTED", count, std::nullopt};
}

VendorSequence SortVendors(VendorListingContext& context, VendorSort sort) {
  const bool alpha = sort == VendorSort::kAlpha;
  context.NewScreen(alpha ? "ALPHA SORT" : "NUMERIC SORT");
  std::vector<long> sorted =
      SortPass(context.console, RecordView(context.vendors.Records()),
               KeyOf(sort, context.settings.numericKeyLength), context.settings.sortPass);
  context.UseListColours();
  context.NewScreen(context.settings.sortedTitle);
  // Taken before the move below empties sorted.
  const long count = static_cast<long>(sorted.size());
  return VendorSequence{alpha ? "ALPHA" : "NUMERIC", count, std::move(sorted)};
}

}  // namespace duebook
