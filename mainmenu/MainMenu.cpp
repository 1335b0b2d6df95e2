#include <optional>
#include <string>

#include "datafiles/ConsolidationJournal.h"
#include "datafiles/LeftoverCopies.h"
#include "datafiles/Records.h"
#include "mainmenu/MainMenuProgram.h"
#include "toolkit/ErrorTrap.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

struct MainMenuItem {
  const char* text;
  const char* loadingMessage;  // for the items that start a program
  std::optional<Program> program;
};

constexpr MainMenuItem kItems[] = {
    {"List/Print Payables", "Loading Module One", Program::kPayList},
    {"List/Print/Edit History Data", "Loading Module Two", Program::kHistFile},
    {"Edit/Add/List Vendor Data", "Loading Module Three", Program::kVendFile},
    {"Print Checks/File Consolidation", "Loading Module Four", Program::kCheckRun},
    {"Edit/Select Payables", "Loading Module Five", Program::kPayEdit},
    {"Add Payables to File", "Loading Module Six", Program::kPayAdd},
    {"User Options", nullptr, std::nullopt},
    {"List/Print Instructions", nullptr, std::nullopt},
    {"QUIT - Exit to DOS", nullptr, std::nullopt},
};

constexpr int kUserOptionsItem = 7;
constexpr int kInstructionsItem = 8;
constexpr int kQuitItem = 9;

void ShowMainMenu(MainMenuProgram& program) {
  Console& console = program.console;
  for (;;) {
    program.menu.menuItemCount = 9;
    for (int i = 1; i <= 9; ++i)
      program.menu.menuItems[static_cast<std::size_t>(i)] = kItems[i - 1].text;
    bool colourOn = program.ReadConfig().ColourOn();
    DrawFramedScreen(console, kMenuScreenColours, colourOn, "Duebook Vers. 5.04");
    CentreText(console, kMessageLine, "Choose from one of the above items");
    RunOptionMenu(console, program.menu, colourOn);
    ClearScreen(console);

    const int choice = program.menu.menuChoice;
    const MainMenuItem& item = kItems[choice - 1];
    if (item.program) {
      CentreText(console, 12, item.loadingMessage);
      program.StartProgram(*item.program);
    }
    if (choice == kUserOptionsItem) RunUserOptions(program);
    if (choice == kInstructionsItem) ShowInstructionsWarning(program);
    if (choice == kQuitItem) ConfirmQuit(program);
  }
}

}  // namespace

MainMenuProgram::MainMenuProgram(Platform& platform)
    : console(platform, ProgramSettingsFor(Program::kMainMenu)) {}

void MainMenuProgram::StartProgram(Program next) {
  configFile.reset();
  console.platform().programs.StartProgram(std::string(NameOf(next)));
}

void RunMainMenu(Platform& platform) {
  MainMenuProgram program(platform);
  RunWithErrorTrap(program.console, [&program] {
    ClearScreen(program.console);
    DrawStandardFrame(program.console, false);
    // What a run cut short left is tidied, and a consolidation cut short is finished or
    // undone, before any file is opened.
    RemoveLeftoverCopies(program.console.platform().files);
    FinishInterruptedConsolidation(program.console.platform().files);
    program.configFile.emplace(program.console.platform().files);
    ShowMainMenu(program);
  });
}

}  // namespace duebook
