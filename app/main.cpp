// The binary of the whole system. Called as "duebook", it reads its command line: it starts
// the main menu or the program named in the user's data folder, runs a command there, or
// shows its help or version. Called through a link named after one of the nine programs, it
// runs that program in the current folder. A program takes the terminal over and runs, with
// whatever it starts, until the system ends.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/ExitStatus.h"
#include "app/Help.h"
#include "app/ProgramRun.h"
#include "app/ShellCommands.h"
#include "platform/posix/StandardStreams.h"
#include "toolkit/Program.h"

namespace duebook {
namespace {

int RunFrontDoor(const std::vector<std::string>& arguments) {
  CommandLine line;
  try {
    line = ReadCommandLine(arguments);
  } catch (const UsageError& error) {
    StandardError() << "duebook: " << error.what() << "\n"
                    << UsageText() << "Run 'duebook help' for the programs and commands.\n";
    return kExitUsage;
  }
  try {
    switch (line.request) {
      case Request::kShowVersion:
        StandardOutput() << VersionText();
        return kExitDone;
      case Request::kShowHelp:
        StandardOutput() << HelpText(line.name);
        return kExitDone;
      case Request::kRunCommand:
        return FindShellCommand(line.name)->run(line.arguments, ChooseDataFolder(line.dataFolder),
                                                StandardOutput(), StandardError());
      case Request::kRunProgram:
        break;
    }
    const std::string folder = ChooseDataFolder(line.dataFolder);
    MakeDataFolder(folder);
    std::filesystem::current_path(folder);
  } catch (const UnusableDataFolder& error) {
    StandardError() << "duebook: " << error.what() << "\n";
    return kExitFailed;
  } catch (const std::filesystem::filesystem_error& error) {
    StandardError() << "duebook: cannot work in the data folder: " << error.what() << "\n";
    return kExitFailed;
  }
  return RunProgramInCurrentFolder(ProgramNamed(line.name).value());
}

}  // namespace
}  // namespace duebook

int main(int argc, char** argv) {
  const std::string invoked = std::filesystem::path(argc > 0 ? argv[0] : "").filename().string();
  if (const std::optional<duebook::Program> program = duebook::ProgramNamed(invoked)) {
    return duebook::RunProgramInCurrentFolder(*program);
  }
  return duebook::RunFrontDoor(std::vector<std::string>(argv + 1, argv + argc));
}
