#include <cstddef>

#include "payedit/PayEditProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr const char* kItems[] = {"Edit a Datafile Entry", "Select Payables", "Exit to MAIN MENU"};
constexpr int kItemCount = 3;

void ShowPayEditMenu(PayEditProgram& program) {
  Console& console = program.console;
  for (;;) {
    program.menu.MenuItemCount = kItemCount;
    for (int i = 1; i <= kItemCount; ++i) {
      program.menu.MenuItems[static_cast<std::size_t>(i)] = kItems[i - 1];
    }
    const bool colourOn = program.ReadConfig().ColourOn();
    DrawFramedScreen(console, kMenuScreenColours, colourOn, program.versionText);
    CentreText(console, 7, "E D I T  /  S E L E C T   P A Y A B L E S");
    CentreText(console, kMessageLine, "Choose from one of the above items");
    RunOptionMenu(console, program.menu, colourOn);

    switch (program.menu.MenuChoice) {
      case 1:
        EditPayable(program);
        break;
      case 2:
        SelectPayables(program);
        break;
      default:
        program.StartProgram("mainmenu");
    }
  }
}

}  // namespace

void RunPayEdit(Platform& platform) {
  PayEditProgram program(platform);
  RunTaskProgram(program, [&program] { ShowPayEditMenu(program); });
}

}  // namespace duebook
