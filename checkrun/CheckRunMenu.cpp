#include "checkrun/CheckRunProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

void ShowCheckRunMenu(CheckRunProgram& program) {
  RunTaskMenuLoop(
      program, {.heading = kPrintChecksHeading},
      {{"Run (Print) Checks", [&program] { RunChecks(program, RunMode::kNormal); }},
       {"Print Alignment Check", [&program] { RunChecks(program, RunMode::kAlign); }},
       {"Print BLANK CHECKS", [&program] { RunChecks(program, RunMode::kBlank); }},
       {"Run Check Register", [&program] { RunCheckRegister(program); }},
       {"Consolidate Payables File", [&program] { RunConsolidationMenu(program); }},
       {"Exit to MAIN MENU", [&program] { program.StartProgram(Program::kMainMenu); }}});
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
