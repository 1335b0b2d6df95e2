#include <string>

#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorDisplay.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {

// Nothing typed here is checked: a text longer than its field is cut when the record is
// written, and a vendor number may repeat another vendor's.
void ChangeVendorFields(VendFileProgram& program) {
  Console& console = program.console;
  program.pendingAction = PendingAction::kUpdate;
  ClearScreen(console);
  CentreText(console, 3, "EDIT VENDOR FILE ENTRY");
  DrawStandardFrame(console, true);
  program.SetEditMode(EditMode::kEdit);
  WriteAt(console, kMessageLine, 3, "Enter new data or press RETURN to leave entry intact");
  WriteAt(console, 5, 3, "FIELD");
  WriteAt(console, 5, 17, "EXISTING DATA");
  WriteAt(console, 5, 52, "NEW DATA");

  VendorRecord& vendor = program.lookup.vendor;
  // Each value shown at its field's width, as the file gives it back.
  const VendorRecord shown = VendorRecord::Unpack(vendor.Pack());
  int row = 6;
  for (const VendorScreenField& field : kVendorScreenFields) {
    WriteAt(console, row, 3, field.label);
    WriteAt(console, row, 12, shown.*field.text);
    WriteAt(console, row, 42, "--->");
    std::string typed = ReadLine(console);
    if (!typed.empty()) vendor.*field.text = std::move(typed);
    ++row;
  }
}

}  // namespace duebook
