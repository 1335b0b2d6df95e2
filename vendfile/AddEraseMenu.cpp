#include "toolkit/ScreenText.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {

namespace {

constexpr MenuScreenSettings kVendfileAddEraseMenu{.colours = kOptionMenuColours,
                                                   .title = "ADD TO VENDOR FILE"};

void DrawFunctionScreen(VendFileProgram& program) {
  ClearScreen(program.console);
  DrawStandardFrame(program.console, true);
}

}  // namespace

// Its third item leads back to the program's own menu, not out of the program. Every showing of
// the menu puts the lookup in add-vendor mode with nothing waiting to be saved.
void RunAddEraseMenu(VendFileProgram& program) {
  do {
    program.SetEditMode(EditMode::kAddVendor);
    program.pendingAction = PendingAction::kNone;
  } while (RunTaskMenu(program, kVendfileAddEraseMenu,
                       {{"Add to Vendor File Data",
                         [&program] {
                           DrawFunctionScreen(program);
                           return AddVendor(program) ? MenuNext::kShowAgain : MenuNext::kLeave;
                         }},
                        {"Erase Vendor File",
                         [&program] {
                           DrawFunctionScreen(program);
                           EraseVendorFile(program);
                           return MenuNext::kLeave;
                         }},
                        {"Exit to MAIN MENU", LeaveMenu}}) == MenuNext::kShowAgain);
}

}  // namespace duebook
