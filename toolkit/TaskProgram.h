#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "datafiles/Records.h"
#include "platform/Platform.h"
#include "toolkit/Console.h"
#include "toolkit/MenuItems.h"
#include "toolkit/MenuScreen.h"
#include "toolkit/OptionMenu.h"
#include "toolkit/Program.h"
#include "toolkit/ScreenText.h"

namespace duebook {

// Which of the four data files a task program opens at its start.
struct DataFileSet {
  bool payables = false;
  bool vendors = false;
  bool history = false;
  bool config = false;
};

// What every task program holds while it runs: its console, the data files it opened and its
// menu. It dies with the program; a return to the program's menu keeps it.
struct TaskProgram {
  // program picks the settings (tones, pauses, error trap).
  TaskProgram(Platform& platform, Program program, DataFileSet files)
      : console(platform, ProgramSettingsFor(program)), usedFiles(files) {}

  // Opens the program's data files, creating any that is missing.
  void OpenFiles();
  void CloseFiles();
  // Record 1 of CONFIG.DAT as it stands now; also sets the console's sound setting from it.
  ConfigRecord ReadConfig();
  // Closes every open file, then starts next in place of this program.
  void StartProgram(Program next);

  Console console;
  DataFileSet usedFiles;
  std::optional<PayablesFile> payablesFile;
  std::optional<VendorFile> vendorFile;
  std::optional<HistoryFile> historyFile;
  std::optional<ConfigFile> configFile;
  OptionMenu menu;
};

// A task program's menu: the screen drawn as the settings say, in the colours of the
// configuration as it stands now, then the option menu over the items (RunMenu).
template <std::size_t N>
MenuNext RunTaskMenu(TaskProgram& program, const MenuScreenSettings& settings,
                     const MenuItem (&items)[N]) requires MenuLength<N> {
  const bool colourOn = program.ReadConfig().ColourOn();
  return RunMenuScreen(program.console, program.menu, colourOn, settings, items);
}

// The task menu again and again until an item's action leaves it.
template <std::size_t N>
void RunTaskMenuLoop(TaskProgram& program, const MenuScreenSettings& settings,
                     const MenuItem (&items)[N]) requires MenuLength<N> {
  while (RunTaskMenu(program, settings, items) == MenuNext::kShowAgain) {
  }
}

// A task program's start: under its error trap, what runs cut short left is put right before
// anything else (RecoverCutShortRuns), the program's files are opened, and body runs.
void RunTaskProgram(TaskProgram& program, const std::function<void()>& body);

}  // namespace duebook
