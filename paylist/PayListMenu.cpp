#include "paylist/PayListProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// The screen is left as it stood: only the loading message is centred over it.
void HandOver(PayListProgram& program, std::string_view loading, const std::string& name) {
  CentreText(program.console, 12, loading);
  program.StartProgram(name);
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
        HandOver(program, "Loading Module Two", "histfile");
        break;
      case 3:
        HandOver(program, "Loading Module Three", "vendfile");
        break;
      default:
        HandOver(program, "Loading Main Menu Module", "mainmenu");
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
  program.StartProgram("paylist");
}

}  // namespace duebook
