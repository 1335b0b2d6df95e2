/*
 * Shows the vendor held in the program's lookup and lets the user change, delete or save it until
 * an outcome says where the program goes next. Changes and the deletion mark stay in memory. They
 * reach the vendor file only through the save step, which decides from the edit mode, the pending
 * action and the add flag whether to write.
 */
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorDisplay.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

// Puts the vendor back at the record number held in the lookup, and syncs the file before the
// screen reports it as updated.
void WriteCurrentVendor(VendFileProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Writing Data to Vendor File");
  program.vendorFile->Write(program.lookup.foundRecord, program.lookup.vendor);
  program.vendorFile->Sync();
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Vendor Datafile Updated");
  ShortPause(console);
}

// Whether the user confirmed the deletion; the vendor is then marked, nothing else changed.
bool ConfirmDeletion(VendFileProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Confirm Record Deletion: <Y>es; <N>o ->");
  const bool confirmed = WaitYesNo(console) == "Y";
  ClearMessageLine(console);
  if (confirmed) {
    CentreText(console, kMessageLine, "Record Marked for Deletion");
    // The mark replaces the name in memory only. Save writes it because the mode and pending
    // action set below pass both of its checks.
    program.lookup.vendor.vendorName = "DELETED";
    program.SetEditMode(EditMode::kDelete);
    program.pendingAction = PendingAction::kDelete;
  } else {
    CentreText(console, kMessageLine, "Record NOT Deleted");
  }
  ShortPause(console);
  return confirmed;
}

// Exit/save: the vendor is written whole when it was changed, marked or newly entered, so a
// deletion keeps the changes made before it.
ChoicesOutcome Save(VendFileProgram& program) {
  const bool touched = program.editMode == EditMode::kEdit ||
                       program.editMode == EditMode::kDelete || program.addInProgress;
  if (!touched) return ChoicesOutcome::kProgramMenu;
  // With nothing pending the file is left alone: an add returns to the add/erase menu, an edit to
  // the program menu.
  if (program.pendingAction == PendingAction::kNone) {
    return program.addInProgress ? ChoicesOutcome::kAddEraseMenu : ChoicesOutcome::kProgramMenu;
  }
  WriteCurrentVendor(program);
  program.SetEditMode(EditMode::kNone);
  if (program.addInProgress) {
    program.addInProgress = false;
    return ChoicesOutcome::kAddEraseMenu;
  }
  program.pendingAction = PendingAction::kNone;
  return ChoicesOutcome::kNextVendor;
}

}  // namespace

ChoicesOutcome RunVendorChoices(VendFileProgram& program) {
  Console& console = program.console;
  for (;;) {
    VendorDisplay(console, program.ReadConfig().ColourOn(), program.lookup);
    CentreText(console, kMessageLine, "Select: <C>hange Data; <D>elete Record; <E>xit/Save ->");
    const std::string choice = WaitForKeyAmong(console, "CDE");
    // Only D reaches ConfirmDeletion, since E short-circuits past it. A confirmed deletion is
    // saved at once; a declined one shows the vendor and the choices again.
    if (choice == "C") {
      ChangeVendorFields(program);
    } else if (choice == "E" || ConfirmDeletion(program)) {
      return Save(program);
    }
  }
}

}  // namespace duebook
