#include "paylist/PayListProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// The screen is left as it stood: only the loading message is centred over it.
void HandOver(PayListProgram& program, std::string_view loading, Program next) {
  CentreText(program.console, 12, loading);
  program.StartProgram(next);
}

void ShowFirstMenu(PayListProgram& program) {
  for (;;) {
    const int choice = RunTaskMenu(program, "",
                                   {"List/Print Payables", "List/Print/Edit History Data",
                                    "List/Print Vendor File Data", "Exit to MAIN MENU"});
    switch (choice) {
      case 1:
        RunListPrintMenu(program);
        break;
      case 2:
        HandOver(program, "Loading Module Two", Program::kHistFile);
        break;
      case 3:
        HandOver(program, "Loading Module Three", Program::kVendFile);
        break;
      default:
        HandOver(program, "Loading Main Menu Module", Program::kMainMenu);
    }
  }
}

}  // namespace

void RunPayList(Platform& platform) {
  PayListProgram program(platform);
  RunTaskProgram(program, [&program] { ShowFirstMenu(program); });
}

void RestartPayList(PayListProgram& program) {
  ClearScreen(program.console);
  program.StartProgram(Program::kPayList);
}

}  // namespace duebook
