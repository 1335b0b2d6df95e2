#include "toolkit/VendorSequence.h"

#include <algorithm>
#include <utility>

#include "toolkit/SortPass.h"

namespace duebook {
namespace {

// The sort key of a vendor. The numeric order is the text order of (the end of) the vendor
// number field, not an order of numbers.
std::string KeyOf(const VendorRecord& vendor, VendorSort sort, std::size_t numericKeyLength) {
  if (sort == VendorSort::kAlpha) return vendor.vendorName;
  const std::string& number = vendor.vendorNumber;
  return number.substr(number.size() - std::min(number.size(), numericKeyLength));
}

}  // namespace

long VendorSequence::RecordAt(long line) const {
  if (!sorted) return line;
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
  std::vector<long> sorted = SortPass(
      context.console, context.vendors,
      [&](const VendorRecord& vendor) {
        return KeyOf(vendor, sort, context.settings.numericKeyLength);
      },
      context.settings.sortPass);
  context.UseListColours();
  context.NewScreen(context.settings.sortedTitle);
  const long count = static_cast<long>(sorted.size());
  return VendorSequence{alpha ? "ALPHA" : "NUMERIC", count, std::move(sorted)};
}

}  // namespace duebook
