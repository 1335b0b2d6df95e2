/*
 * Runs the payables entry program from a two-item menu; RunPayAdd keeps one PayAddProgram on its
 * stack for the whole run, and the menu items reach it by reference.
 */
#include "payadd/PayAddProgram.h"
#include "toolkit/LoadingThenStart.h"

namespace duebook {
namespace {

void ShowPayAddMenu(PayAddProgram& program) {
  RunTaskMenuLoop(program, {.heading = "A D D   T O   D A T A F I L E"},
                  {{"Add Data to Existing Datafile", [&program] { RunAddCycles(program); }},
                   {"Exit TO MAIN MENU",
                    LoadingThenStart(program, "Loading Main Menu Module", Program::kMainMenu)}});
}

}  // namespace

void RunPayAdd(Platform& platform) {
  PayAddProgram program(platform);
  RunTaskProgram(program, [&program] { ShowPayAddMenu(program); });
}

}  // namespace duebook
