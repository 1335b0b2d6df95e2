#include "toolkit/VendorDisplay.h"

#include <array>
#include <string>

#include "datafiles/NumberFormat.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

constexpr int kLabelColumn = 3;
constexpr int kValueColumn = 12;

struct FieldLine {
  const char* label;
  std::string VendorRecord::*text;
};

// Screen order: the account number second, although it is stored last.
constexpr std::array<FieldLine, 9> kFieldLines{{
    {"Vend#:", &VendorRecord::vendorNumber},
    {"Acct#:", &VendorRecord::accountNumber},
    {"Vendor:", &VendorRecord::vendorName},
    {"Addr#1:", &VendorRecord::address1},
    {"Addr#2:", &VendorRecord::address2},
    {"City:", &VendorRecord::city},
    {"State:", &VendorRecord::state},
    {"Zip:", &VendorRecord::zip},
    {"Tel#:", &VendorRecord::telephone},
}};

}  // namespace

bool VendorDisplay(Console& console, bool colourOn, const VendorLookupState& state) {
  const VendorDisplaySettings& layout = state.settings.display;
  if (colourOn) {
    SetColours(console, layout.colours.foreground, layout.colours.background,
               layout.colours.border);
  }
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "VENDOR FILE DATA DISPLAY");

  int headingRow = 5;
  if (layout.showsFileNumber) {
    WriteAt(console, 5, kLabelColumn,
            "FILE#:  " + FormatNumber(static_cast<double>(state.foundRecord)));
    headingRow = 8;
  }
  WriteAt(console, headingRow, kLabelColumn, "FIELD");
  WriteAt(console, headingRow, kValueColumn, "EXISTING DATA");

  // A record packed and read back holds every field at its full width, as the file gives it.
  const VendorRecord shown = VendorRecord::Unpack(state.vendor.Pack());
  int row = headingRow + 1;
  for (const FieldLine& line : kFieldLines) {
    WriteAt(console, row, kLabelColumn, line.label);
    WriteAt(console, row, kValueColumn, shown.*line.text);
    ++row;
  }
  return !state.displayOnly;
}

}  // namespace duebook
