#pragma once

#include <optional>
#include <string>

#include "datafiles/Records.h"
#include "platform/Platform.h"
#include "toolkit/Console.h"
#include "toolkit/OptionMenu.h"
#include "toolkit/Program.h"

namespace duebook {

// The main menu program: the program the user starts.
void RunMainMenu(Platform& platform);

// Everything the main menu program holds while it runs; it dies with the program.
struct MainMenuProgram {
  explicit MainMenuProgram(Platform& platform);

  // Record 1 of CONFIG.DAT as it stands now.
  ConfigRecord ReadConfig() { return ReadConfiguration(*configFile); }
  // Closes every open file, then starts next in place of this program.
  void StartProgram(Program next);

  Console console;
  std::optional<ConfigFile> configFile;
  OptionMenu menu;
  // Set once the quit prompt has been shown in colour; kept for the rest of the run.
  bool quitShownInColour = false;
};

// Each screen of the program. Those that return go back to the main menu.
void ShowInstructionsWarning(MainMenuProgram& program);
void ConfirmQuit(MainMenuProgram& program);
void RunUserOptions(MainMenuProgram& program);
void RunDatafileInitialisation(MainMenuProgram& program);

}  // namespace duebook
