#include "payadd/PayAddProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kAddItem = 1;

void ShowPayAddMenu(PayAddProgram& program) {
  Console& console = program.console;
  for (;;) {
    const int choice = RunTaskMenu(program, "A D D   T O   D A T A F I L E",
                                   {"Add Data to Existing Datafile", "Exit TO MAIN MENU"});
    if (choice == kAddItem) {
      RunAddCycles(program);
      continue;
    }
    CentreText(console, 12, "Loading Main Menu Module");
    program.StartProgram(Program::kMainMenu);
  }
}

}  // namespace

void RunPayAdd(Platform& platform) {
  PayAddProgram program(platform);
  RunTaskProgram(program, [&program] { ShowPayAddMenu(program); });
}

}  // namespace duebook
