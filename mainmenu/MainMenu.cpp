#include "datafiles/Records.h"
#include "mainmenu/MainMenuProgram.h"
#include "toolkit/ErrorTrap.h"
#include "toolkit/ScreenText.h"
#include "toolkit/StartRecovery.h"

namespace duebook {
namespace {

struct MainMenuItem {
  const char* text;
  const char* loadingMessage;  // for the items that start a program
  const char* program;
};

constexpr MainMenuItem kItems[] = {
    {"List/Print Payables", "Loading Module One", "paylist"},
    {"List/Print/Edit History Data", "Loading Module Two", "histfile"},
    {"Edit/Add/List Vendor Data", "Loading Module Three", "vendfile"},
    {"Print Checks/File Consolidation", "Loading Module Four", "checkrun"},
    {"Edit/Select Payables", "Loading Module Five", "payedit"},
    {"Add Payables to File", "Loading Module Six", "payadd"},
    {"User Options", nullptr, nullptr},
    {"List/Print Instructions", nullptr, nullptr},
    {"QUIT - Exit to DOS", nullptr, nullptr},
};

constexpr int kUserOptionsItem = 7;
constexpr int kInstructionsItem = 8;
constexpr int kQuitItem = 9;

void ShowMainMenu(MainMenuProgram& program) {
  Console& console = program.console;
  for (;;) {
    program.menu.MenuItemCount = 9;
    for (int i = 1; i <= 9; ++i)
      program.menu.MenuItems[static_cast<std::size_t>(i)] = kItems[i - 1].text;
    bool colourOn = program.ReadConfig().ColourOn();
    DrawFramedScreen(console, kMenuScreenColours, colourOn, "Duebook Vers. 5.04");
    CentreText(console, kMessageLine, "Choose from one of the above items");
    RunOptionMenu(console, program.menu, colourOn);
    ClearScreen(console);

    const int choice = program.menu.MenuChoice;
    const MainMenuItem& item = kItems[choice - 1];
    if (item.program != nullptr) {
      CentreText(console, 12, item.loadingMessage);
      program.StartProgram(item.program);
    }
    if (choice == kUserOptionsItem) RunUserOptions(program);
    if (choice == kInstructionsItem) ShowInstructionsWarning(program);
    if (choice == kQuitItem) ConfirmQuit(program);
  }
}

}  // namespace

MainMenuProgram::MainMenuProgram(Platform& platform)
    : console(platform, ProgramSettingsFor("mainmenu")) {}

void MainMenuProgram::StartProgram(const std::string& name) {
  configFile.reset();
  console.platform().programs.StartProgram(name);
}

void RunMainMenu(Platform& platform) {
  MainMenuProgram program(platform);
  RunWithErrorTrap(program.console, [&program] {
    ClearScreen(program.console);
    DrawStandardFrame(program.console, false);
    // What a run cut short left is put right before any file is opened.
    RecoverCutShortRuns(program.console);
    program.configFile.emplace(program.console.platform().files);
    ShowMainMenu(program);
  });
}

}  // namespace duebook
