#include "payedit/PayEditProgram.h"

namespace duebook {
namespace {

// Every return to the menu sets its three items again: the select sub-menu has its own.
void ShowPayEditMenu(PayEditProgram& program) {
  for (;;) {
    const int choice =
        RunTaskMenu(program, "E D I T  /  S E L E C T   P A Y A B L E S",
                    {"Edit a Datafile Entry", "Select Payables", "Exit to MAIN MENU"});
    switch (choice) {
      case 1:
        EditPayable(program);
        break;
      case 2:
        SelectPayables(program);
        break;
      default:
        program.StartProgram(Program::kMainMenu);
    }
  }
}

}  // namespace

void RunPayEdit(Platform& platform) {
  PayEditProgram program(platform);
  RunTaskProgram(program, [&program] { ShowPayEditMenu(program); });
}

}  // namespace duebook
