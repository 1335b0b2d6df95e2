#include "payedit/PayEditProgram.h"

namespace duebook {
namespace {

// Every return to the menu sets its three items again: the select sub-menu has its own.
void ShowPayEditMenu(PayEditProgram& program) {
  RunTaskMenuLoop(
      program, {.heading = "E D I T  /  S E L E C T   P A Y A B L E S"},
      {{"Edit a Datafile Entry", [&program] { EditPayable(program); }},
       {"Select Payables", [&program] { SelectPayables(program); }},
       {"Exit to MAIN MENU", [&program] { program.StartProgram(Program::kMainMenu); }}});
}

}  // namespace

void RunPayEdit(Platform& platform) {
  PayEditProgram program(platform);
  RunTaskProgram(program, [&program] { ShowPayEditMenu(program); });
}

}  // namespace duebook
