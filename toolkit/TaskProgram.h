#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/Records.h"
#include "platform/Platform.h"
#include "toolkit/Console.h"
#include "toolkit/OptionMenu.h"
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
  // name picks the program's settings (tones, pauses, error trap).
  TaskProgram(Platform& platform, std::string_view name, DataFileSet files)
      : console(platform, ProgramSettingsFor(name)), usedFiles(files) {}

  // Opens the program's data files, creating any that is missing.
  void OpenFiles();
  void CloseFiles();
  // Record 1 of CONFIG.DAT as it stands now; also sets the console's sound setting from it.
  ConfigRecord ReadConfig();
  // Closes every open file, then starts name in place of this program.
  void StartProgram(const std::string& name);

  Console console;
  DataFileSet usedFiles;
  std::optional<PayablesFile> payablesFile;
  std::optional<VendorFile> vendorFile;
  std::optional<HistoryFile> historyFile;
  std::optional<ConfigFile> configFile;
  OptionMenu menu;
  // The product version text, the title of every task program's menu.
  std::string versionText = "Duebook Vers. 5.04";
};

// How a task program's menu screen looks: its colours, the title on row 3 and the heading on
// row 7 (none when empty).
struct TaskMenuSettings {
  ColourScheme colours = kMenuScreenColours;
  std::string_view title{};
  std::string_view heading{};
};

// A menu of a task program: the items set, the screen framed as the settings say,
// "Choose from one of the above items" on row 24, then the option menu. Returns the chosen
// item, counting from 1.
int RunTaskMenu(TaskProgram& program, const TaskMenuSettings& settings,
                std::initializer_list<std::string_view> items);

// A task program's menu: the items set, the screen framed in the menu colours with the
// version text on row 3, heading on row 7 and "Choose from one of the above items" on row 24,
// then the option menu. Returns the chosen item, counting from 1.
int RunTaskMenu(TaskProgram& program, std::string_view heading,
                std::initializer_list<std::string_view> items);

// A task program's start: under its error trap, what runs cut short left is put right before
// anything else (RecoverCutShortRuns), the program's files are opened, and body runs.
void RunTaskProgram(TaskProgram& program, const std::function<void()>& body);

}  // namespace duebook
