#pragma once

#include "platform/Platform.h"
#include "toolkit/TaskProgram.h"
#include "toolkit/VendorLookupState.h"
#include "vendfile/VendFilePresets.h"

namespace duebook {

// The vendor file program: vendors found, shown, changed and marked deleted; new vendors
// added at the end of the file; the whole file erased, listed or printed, and packed.
void RunVendFile(Platform& platform);

// What the edit function's display and save steps are in the middle of.
enum class EditMode {
  kNone,
  kEdit,       // the change screen was used
  kDelete,     // a deletion was confirmed
  kAddVendor,  // the add/erase menu runs: the lookup is in add-vendor mode
};

// What the next save writes.
enum class PendingAction {
  kNone,
  kUpdate,  // changed fields, or a new vendor
  kDelete,  // the deletion mark
};

// Everything the vendor file program holds while it runs. A return to its menu keeps it; a
// restart after a listing on screen starts afresh. The scratch file of the pack is not held:
// each pack makes its own.
struct VendFileProgram : TaskProgram {
  explicit VendFileProgram(Platform& platform)
      : TaskProgram(platform, Program::kVendFile, {.vendors = true, .config = true}) {}

  // From an erase until the add function reopens it, the vendor file stays closed and every
  // function treats it as empty.
  bool ErasedThisRun() const { return !vendorFile.has_value(); }

  // Sets the edit mode, and with it the lookup's add-vendor mode.
  void SetEditMode(EditMode mode) {
    editMode = mode;
    lookup.addVendorMode = mode == EditMode::kAddVendor;
  }

  EditMode editMode = EditMode::kNone;
  PendingAction pendingAction = PendingAction::kNone;
  // A newly entered vendor is on the display: every way out of it writes it.
  bool addInProgress = false;
  // The current vendor (lookup.vendor), its record number (lookup.foundRecord), and the
  // lookup's switches; quietLookup is set by the first use of the edit function.
  VendorLookupState lookup{kVendfileLookup};
};

// Where the display and save steps lead once the vendor is dealt with.
enum class ChoicesOutcome {
  kNextVendor,    // the edit function asks for the next vendor
  kProgramMenu,   // the program's menu
  kAddEraseMenu,  // the add/erase menu, after a new vendor was written
};

// The program's functions, reached from its menus.

// Finds vendors by vendor or file number and lets the user change or delete them.
void EditVendors(VendFileProgram& program);
// The current vendor on the display with the change, delete and exit choices, then its save.
ChoicesOutcome RunVendorChoices(VendFileProgram& program);
// The change screen: each field kept or replaced by what is typed.
void ChangeVendorFields(VendFileProgram& program);
// The add/erase menu, until it returns to the program's menu.
void RunAddEraseMenu(VendFileProgram& program);
// One new vendor typed in and saved at the end of the file; false when the program's menu
// comes next (the vendor number is taken).
bool AddVendor(VendFileProgram& program);
// The whole vendor file replaced by its empty template after four confirmations.
void EraseVendorFile(VendFileProgram& program);
// The pack menu, and the pack when it is chosen.
void RunPackMenu(VendFileProgram& program);

}  // namespace duebook
