#include "toolkit/ScreenText.h"
#include "toolkit/VendorListing.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

// A list on screen ends with the program started afresh from its first step.
void ListVendors(VendFileProgram& program) {
  VendorFile* vendors = program.ErasedThisRun() ? nullptr : &*program.vendorFile;
  const VendorListingEnd end = VendorListing(program.console, VendorListingProgram::kVendfile,
                                             {vendors, *program.configFile});
  if (end == VendorListingEnd::kRestartProgram) {
    ClearScreen(program.console);
    program.StartProgram(Program::kVendFile);
  }
}

void ShowProgramMenu(VendFileProgram& program) {
  for (;;) {
    const int choice =
        RunTaskMenu(program, "",
                    {"Edit Vendor File Data", "Add to or Initialize Vendor File Data",
                     "List/Print Vendor File Data", "Pack Vendor File (delete marked records)",
                     "Exit to MAIN MENU"});
    switch (choice) {
      case 1:
        EditVendors(program);
        break;
      case 2:
        RunAddEraseMenu(program);
        break;
      case 3:
        ListVendors(program);
        break;
      case 4:
        RunPackMenu(program);
        break;
      default:
        CentreText(program.console, 12, "Loading Main Menu Module");
        program.StartProgram(Program::kMainMenu);
    }
  }
}

}  // namespace

void RunVendFile(Platform& platform) {
  VendFileProgram program(platform);
  RunTaskProgram(program, [&program] { ShowProgramMenu(program); });
}

}  // namespace duebook
