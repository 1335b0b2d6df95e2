/*
 * Runs a task program's body inside the error trap, once recovery is done and the files are open.
 * The flags in usedFiles decide which optional file members OpenFiles fills; CloseFiles empties
 * them all.
 */
#include "toolkit/TaskProgram.h"

#include <string>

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

// Needs the config flag set and OpenFiles run before, since it dereferences configFile.
ConfigRecord TaskProgram::ReadConfig() {
  ConfigRecord config = ReadConfiguration(*configFile);
  console.soundOn = config.SoundOn();
  return config;
}

void TaskProgram::StartProgram(Program next) {
  // Files are closed first, so none is still held here when next starts.
  CloseFiles();
  console.platform().programs.StartProgram(std::string(NameOf(next)));
}

void RunTaskProgram(TaskProgram& program, const std::function<void()>& body) {
  RunWithErrorTrap(program.console, [&program, &body] {
    RecoverCutShortRuns(program.console);
    program.OpenFiles();
    body();
  });
}

}  // namespace duebook
