/*
 * Searches the vendor file from record 1 for a wanted number and, unless the lookup is quiet, has
 * the user confirm the match. Scan leaves its result in the shared state, which the display then
 * shows and the caller reads afterwards. Outside quiet lookups, a failed search and a rejected
 * match both end in Miss, where the program's settings decide what becomes of the screen, the
 * vendor number text and foundFlag.
 */
#include "toolkit/VendorLookup.h"

#include <string>
#include <string_view>

#include "datafiles/NumberFormat.h"
#include "datafiles/VendorNumber.h"
#include "toolkit/Console.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorDisplay.h"

namespace duebook {
namespace {

void WriteAtPlace(Console& console, MessagePlace place, std::string_view text) {
  if (place.column == 0) {
    CentreText(console, place.row, text);
  } else {
    WriteAt(console, place.row, place.column, text);
  }
}

// Scans the file up to its first match; whether there was one.
bool Scan(Console& console, VendorFile& vendors, long count, VendorLookupState& state) {
  const VendorLookupSettings& settings = state.settings;
  if (settings.resetsFoundFlag) state.foundFlag = FoundFlag::kUnset;
  WriteAtPlace(console, settings.reading, "Reading Vendor Data");
  for (long i = 1; i <= count; ++i) {
    // Each record read replaces state.vendor, so after a scan without a match it holds the last
    // record of the file.
    state.vendor = vendors.Read(i);
    double number = state.vendor.LookupNumber();
    WriteAtPlace(console, settings.comparing,
                 "Comparing " + FormatNumber(state.targetNumber) + " --> " + FormatNumber(number));
    if (SameVendorNumber(number, state.targetNumber)) {
      state.foundFlag = FoundFlag::kFound;
      state.foundRecord = i;
      return true;
    }
  }
  return false;
}

// No match, or a rejected one.
VendorLookupResult Miss(Console& console, VendorLookupState& state, bool rejected) {
  const VendorLookupSettings& settings = state.settings;
  if (settings.showsNotFoundNotice) {
    ClearScreen(console);
    CentreText(console, 12, "Vendor data not found");
    std::string_view typed = state.typedCode;
    // An empty code has no second character, and substr(1) would throw on it, so it is taken from
    // 0 and gives just "v"; a typed "A123" gives "v123".
    state.vendor.vendorNumber = "v" + std::string(typed.substr(typed.empty() ? 0 : 1));
    ShortPause(console);
  } else if (rejected) {
    ClearMessageLine(console);
    state.vendor.vendorNumber = state.typedCode;
  }
  state.foundFlag = settings.missFlag;
  return VendorLookupResult::kNotFound;
}

}  // namespace

VendorLookupResult VendorLookup(Console& console, VendorFile& vendors, bool colourOn,
                                VendorLookupState& state) {
  const long count = vendors.Count();
  if (count == 0) {
    ClearMessageLine(console);
    WriteAt(console, kMessageLine, 3, state.settings.emptyFileMessage);
    WaitAnyKey(console);
    if (state.settings.emptyFileIsMiss) state.foundFlag = state.settings.missFlag;
    return VendorLookupResult::kEmptyFile;
  }

  const bool matched = Scan(console, vendors, count, state);
  // A quiet miss does not go through Miss, so foundFlag stays as the scan left it instead of
  // taking missFlag.
  if (state.quietLookup) {
    return matched ? VendorLookupResult::kFound : VendorLookupResult::kNotFound;
  }
  if (!matched) return Miss(console, state, false);

  VendorDisplay(console, colourOn, state);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Correct Vendor File? (Y/N) -> ");
  // The key is awaited first, so the question must be answered even in addVendorMode.
  if (WaitYesNo(console) == "Y" || state.addVendorMode) return VendorLookupResult::kFound;
  return Miss(console, state, true);
}

}  // namespace duebook
