#include "toolkit/ScreenText.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {

// Its third item leads back to the program's own menu, not out of the program.
void RunAddEraseMenu(VendFileProgram& program) {
  for (;;) {
    program.SetEditMode(EditMode::kAddVendor);
    program.pendingAction = PendingAction::kNone;
    const int choice =
        RunTaskMenu(program, {.colours = kOptionMenuColours, .title = "ADD TO VENDOR FILE"},
                    {"Add to Vendor File Data", "Erase Vendor File", "Exit to MAIN MENU"});
    if (choice == 3) return;
    ClearScreen(program.console);
    DrawStandardFrame(program.console, true);
    if (choice == 2) {
      EraseVendorFile(program);
      return;
    }
    if (!AddVendor(program)) return;
  }
}

}  // namespace duebook
