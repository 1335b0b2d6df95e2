#include "checkrun/CheckRunProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

void ShowCheckRunMenu(CheckRunProgram& program) {
  for (;;) {
    const int choice =
        RunTaskMenu(program, kPrintChecksHeading,
                    {"Run (Print) Checks", "Print Alignment Check", "Print BLANK CHECKS",
                     "Run Check Register", "Consolidate Payables File", "Exit to MAIN MENU"});
    switch (choice) {
      case 1:
        RunChecks(program, RunMode::kNormal);
        break;
      case 2:
        RunChecks(program, RunMode::kAlign);
        break;
      case 3:
        RunChecks(program, RunMode::kBlank);
        break;
      case 4:
        RunCheckRegister(program);
        break;
      case 5:
        RunConsolidationMenu(program);
        break;
      default:
        program.StartProgram(Program::kMainMenu);
    }
  }
}

}  // namespace

void RunCheckRun(Platform& platform) {
  // The printer device takes lines of any length, so there is no printer width to set first.
  CheckRunProgram program(platform);
  RunTaskProgram(program, [&program] {
    ClearScreen(program.console);
    ShowCheckRunMenu(program);
  });
}

}  // namespace duebook
