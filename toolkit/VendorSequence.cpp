#include "toolkit/VendorSequence.h"

#include <algorithm>

#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "toolkit/Console.h"
#include "toolkit/Prompts.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// A message of the sort screen, on the cleared message line.
void ShowSortMessage(VendorListingContext& context, std::string_view text) {
  ClearMessageLine(context.console);
  if (context.settings.centresSortMessages) {
    CentreText(context.console, kMessageLine, text);
  } else {
    WriteAt(context.console, kMessageLine, 3, text);
  }
}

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
  return static_cast<long>(NumericValue(sorted->sortIndex[static_cast<std::size_t>(line)]));
}

std::string VendorSequence::PageTitle(Clock& clock) const {
  return "VENDOR FILE LISTING <<" + name + ">> SEQUENCE * AS OF " + clock.Date() + " * " +
         clock.Time();
}

VendorSequence FileOrder(long count) {
  return VendorSequence{"UNSORTED", count, std::nullopt};
}

VendorSequence SortVendors(VendorListingContext& context, VendorSort sort) {
  Console& console = context.console;
  const bool alpha = sort == VendorSort::kAlpha;
  VendorSequence sequence{alpha ? "ALPHA" : "NUMERIC", context.vendors.Count(), SortLists{}};
  context.NewScreen(alpha ? "ALPHA SORT" : "NUMERIC SORT");
  RecordPassReader<VendorRecord> vendors(context.vendors);
  for (long i = 1; i <= sequence.count; ++i) {
    // A stopped sort leaves nothing to list: the listing then ends at once, as after Q.
    if (StopRequested(console)) {
      sequence.count = 0;
      break;
    }
    const VendorRecord vendor = vendors.Read(i);
    if (context.settings.showsReadingProgress) {
      WriteAt(console, 12, 12, "Reading record#: " + FormatNumber(static_cast<double>(i)));
    }
    sequence.sorted->Set(static_cast<std::size_t>(i),
                         KeyOf(vendor, sort, context.settings.numericKeyLength),
                         NumberToText(static_cast<double>(i)));
  }
  ShowSortMessage(context, "Begin Sort...");
  KeySort(*sequence.sorted, static_cast<std::size_t>(sequence.count));
  ShowSortMessage(context, "Done...");
  ShortPause(console);
  context.UseListColours();
  context.NewScreen(context.settings.sortedTitle);
  return sequence;
}

}  // namespace duebook
