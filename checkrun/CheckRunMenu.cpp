#include "checkrun/CheckRunProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr const char* kItems[] = {
    "Run (Print) Checks", "Print Alignment Check",     "Print BLANK CHECKS",
    "Run Check Register", "Consolidate Payables File", "Exit to MAIN MENU",
};
constexpr int kItemCount = 6;

void ShowCheckRunMenu(CheckRunProgram& program) {
  Console& console = program.console;
  for (;;) {
    program.menu.MenuItemCount = kItemCount;
    for (int i = 1; i <= kItemCount; ++i) {
      program.menu.MenuItems[static_cast<std::size_t>(i)] = kItems[i - 1];
    }
    const bool colourOn = program.ReadConfig().ColourOn();
    DrawFramedScreen(console, kMenuScreenColours, colourOn, program.versionText);
    CentreText(console, 7, kPrintChecksHeading);
    CentreText(console, kMessageLine, "Choose from one of the above items");
    RunOptionMenu(console, program.menu, colourOn);

    switch (program.menu.MenuChoice) {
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
        program.StartProgram("mainmenu");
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
