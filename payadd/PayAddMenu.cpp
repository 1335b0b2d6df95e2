#include "payadd/PayAddProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kAddItem = 1;

void ShowPayAddMenu(PayAddProgram& program) {
  Console& console = program.console;
  for (;;) {
    program.menu.MenuItemCount = 2;
    program.menu.MenuItems[1] = "Add Data to Existing Datafile";
    program.menu.MenuItems[2] = "Exit TO MAIN MENU";
    const bool colourOn = program.ReadConfig().ColourOn();
    DrawFramedScreen(console, kMenuScreenColours, colourOn, program.versionText);
    CentreText(console, 7, "A D D   T O   D A T A F I L E");
    CentreText(console, kMessageLine, "Choose from one of the above items");
    RunOptionMenu(console, program.menu, colourOn);

    if (program.menu.MenuChoice == kAddItem) {
      RunAddCycles(program);
      continue;
    }
    CentreText(console, 12, "Loading Main Menu Module");
    program.StartProgram("mainmenu");
  }
}

}  // namespace

void RunPayAdd(Platform& platform) {
  PayAddProgram program(platform);
  RunTaskProgram(program, [&program] { ShowPayAddMenu(program); });
}

}  // namespace duebook
