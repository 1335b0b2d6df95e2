#include "toolkit/TaskProgram.h"

#include "toolkit/ErrorTrap.h"
#include "toolkit/ScreenText.h"
#include "toolkit/StartRecovery.h"

namespace duebook {

void TaskProgram::OpenFiles() {
  FileSystem& files = console.platform().files;
  if (usedFiles.payables) payablesFile.emplace(files);
  if (usedFiles.vendors) vendorFile.emplace(files);
  if (usedFiles.history) historyFile.emplace(files);
  if (usedFiles.config) configFile.emplace(files);
}

void TaskProgram::CloseFiles() {
  payablesFile.reset();
  vendorFile.reset();
  historyFile.reset();
  configFile.reset();
}

ConfigRecord TaskProgram::ReadConfig() {
  ConfigRecord config = ReadConfiguration(*configFile);
  console.soundOn = config.SoundOn();
  return config;
}

void TaskProgram::StartProgram(const std::string& name) {
  CloseFiles();
  console.platform().programs.StartProgram(name);
}

int RunTaskMenu(TaskProgram& program, const TaskMenuSettings& settings,
                std::initializer_list<std::string_view> items) {
  Console& console = program.console;
  OptionMenu& menu = program.menu;
  menu.MenuItemCount = 0;
  for (std::string_view item : items)
    menu.MenuItems.at(static_cast<std::size_t>(++menu.MenuItemCount)) = item;
  const bool colourOn = program.ReadConfig().ColourOn();
  DrawFramedScreen(console, settings.colours, colourOn, settings.title);
  CentreText(console, 7, settings.heading);
  CentreText(console, kMessageLine, "Choose from one of the above items");
  RunOptionMenu(console, menu, colourOn);
  return menu.MenuChoice;
}

int RunTaskMenu(TaskProgram& program, std::string_view heading,
                std::initializer_list<std::string_view> items) {
  return RunTaskMenu(program, {.title = program.versionText, .heading = heading}, items);
}

void RunTaskProgram(TaskProgram& program, const std::function<void()>& body) {
  RunWithErrorTrap(program.console, [&program, &body] {
    RecoverCutShortRuns(program.console);
    program.OpenFiles();
    body();
  });
}

}  // namespace duebook
