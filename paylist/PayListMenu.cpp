/*
 * Runs the listing program from its first menu: one item opens the list/print menu inside this
 * program, the others show a loading message and hand over to another program. Reports and
 * displays come back here by starting the program anew.
 */
#include "paylist/PayListProgram.h"
#include "toolkit/LoadingThenStart.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

void ShowFirstMenu(PayListProgram& program) {
  RunTaskMenuLoop(program, kProgramMenuScreen,
                  {{"List/Print Payables", [&program] { RunListPrintMenu(program); }},
                   {"List/Print/Edit History Data",
                    LoadingThenStart(program, "Loading Module Two", Program::kHistFile)},
                   {"List/Print Vendor File Data",
                    LoadingThenStart(program, "Loading Module Three", Program::kVendFile)},
                   {"Exit to MAIN MENU",
                    LoadingThenStart(program, "Loading Main Menu Module", Program::kMainMenu)}});
}

}  // namespace

void RunPayList(Platform& platform) {
  PayListProgram program(platform);
  RunTaskProgram(program, [&program] { ShowFirstMenu(program); });
}

// Callers make this their last step, since the program hands over to itself instead of going back
// to the list/print menu.
void RestartPayList(PayListProgram& program) {
  ClearScreen(program.console);
  program.StartProgram(Program::kPayList);
}

}  // namespace duebook
