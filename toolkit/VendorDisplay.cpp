/*
 * Draws one vendor record as a two-column screen, taking labels and order from kVendorScreenFields
 * and colours and layout from the lookup state's settings. It waits for no key; the result only
 * tells the caller whether displayOnly is unset.
 */
#include "toolkit/VendorDisplay.h"

#include <string>

#include "datafiles/NumberFormat.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

constexpr int kVendorLabelColumn = 3;
constexpr int kVendorValueColumn = 12;

}  // namespace

bool VendorDisplay(Console& console, bool colourOn, const VendorLookupState& state) {
  const VendorDisplaySettings& layout = state.settings.display;
  if (colourOn) SetColours(console, layout.colours);
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "VENDOR FILE DATA DISPLAY");

  int headingRow = 5;
  if (layout.showsFileNumber) {
    WriteAt(console, 5, kVendorLabelColumn,
            "FILE#:  " + FormatNumber(static_cast<double>(state.foundRecord)));
    headingRow = 8;
  }
  WriteAt(console, headingRow, kVendorLabelColumn, "FIELD");
  WriteAt(console, headingRow, kVendorValueColumn, "EXISTING DATA");

  // A record packed and read back holds every field at its full width, as the file gives it.
  const VendorRecord shown = VendorRecord::Unpack(state.vendor.Pack());
  // The fields follow their heading: rows 9 to 17 under a file number, rows 6 to 14 without one.
  int row = headingRow + 1;
  for (const VendorScreenField& line : kVendorScreenFields) {
    WriteAt(console, row, kVendorLabelColumn, line.label);
    // The table holds member pointers, so a field added there appears here too.
    WriteAt(console, row, kVendorValueColumn, shown.*line.text);
    ++row;
  }
  return !state.displayOnly;
}

}  // namespace duebook
