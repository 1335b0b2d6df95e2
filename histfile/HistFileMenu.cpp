#include "histfile/HistFileProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

void ShowMenu(HistFileProgram& program) {
  for (;;) {
    const int choice = RunTaskMenu(program, "",
                                   {"List/Print Historical Data", "List/Print Specific Vendor Data",
                                    "Edit Historical File Data", "Exit to MAIN MENU"});
    switch (choice) {
      case 1:
        ListPrintHistory(program, nullptr);
        break;
      case 2:
        SelectVendor(program);
        break;
      case 3:
        EditHistory(program);
        break;
      default:
        CentreText(program.console, 12, "Loading Main Menu Module");
        program.StartProgram(Program::kMainMenu);
    }
  }
}

}  // namespace

void RunHistFile(Platform& platform) {
  // The printer device takes lines of any length, so there is no printer width to set first.
  HistFileProgram program(platform);
  RunTaskProgram(program, [&program] { ShowMenu(program); });
}

}  // namespace duebook
