/*
 * Runs the vendor file program as a menu loop that passes one shared program object to whichever
 * function is chosen, so state such as an erased file carries over from one choice to the next.
 */
#include "toolkit/LoadingThenStart.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorListing.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

// A list on screen ends with the program started afresh from its first step.
void ListVendors(VendFileProgram& program) {
  // After an erase vendorFile holds no value and must not be dereferenced, so a null pointer goes
  // to the listing instead.
  VendorFile* vendors = program.ErasedThisRun() ? nullptr : &*program.vendorFile;
  const VendorListingEnd end =
      VendorListing(program.console, kVendfileListing, {vendors, *program.configFile});
  // Any other end simply returns to the menu loop with the program's state kept.
  if (end == VendorListingEnd::kRestartProgram) {
    ClearScreen(program.console);
    program.StartProgram(Program::kVendFile);
  }
}

void ShowProgramMenu(VendFileProgram& program) {
  RunTaskMenuLoop(
      program, kProgramMenuScreen,
      {{"Edit Vendor File Data", [&program] { EditVendors(program); }},
       {"Add to or Initialize Vendor File Data", [&program] { RunAddEraseMenu(program); }},
       {"List/Print Vendor File Data", [&program] { ListVendors(program); }},
       {"Pack Vendor File (delete marked records)", [&program] { RunPackMenu(program); }},
       {"Exit to MAIN MENU",
        LoadingThenStart(program, "Loading Main Menu Module", Program::kMainMenu)}});
}

}  // namespace

void RunVendFile(Platform& platform) {
  // Declared before the menu runs because the menu's lambdas hold it by reference.
  VendFileProgram program(platform);
  RunTaskProgram(program, [&program] { ShowProgramMenu(program); });
}

}  // namespace duebook
