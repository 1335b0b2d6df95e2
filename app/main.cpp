// The binary of the whole system. It is called through a link named after one of the nine
// programs (or as "duebook NAME"), takes the terminal over and runs that program, and whatever
// it starts, until the system ends.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/ExportCommand.h"
#include "app/Programs.h"
#include "datafiles/FileNames.h"
#include "platform/Launcher.h"
#include "platform/Platform.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/RealOutputDevices.h"
#include "platform/posix/SystemClock.h"
#include "platform/terminal/Terminal.h"
#include "platform/terminal/TerminalGuardian.h"
#include "toolkit/Program.h"

namespace duebook {
namespace {

// The program named by the command line: the link's name, or the argument of "duebook".
std::string InvokedName(int argc, char** argv) {
  std::string invoked = argv[0];
  std::size_t slash = invoked.rfind('/');
  if (slash != std::string::npos) invoked.erase(0, slash + 1);
  if (invoked != "duebook") return invoked;
  return argc > 1 ? argv[1] : std::string(NameOf(Program::kMainMenu));
}

// The screen as the system left it, as lines of text without trailing blanks; empty when the
// screen is blank.
std::string LastScreenText(const ScreenModel& screen) {
  std::string text;
  std::string pendingBlankLines;
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    std::string line = screen.RowText(row);
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) {
      if (!text.empty()) pendingBlankLines += "\n";
      continue;
    }
    text += pendingBlankLines + line + "\n";
    pendingBlankLines.clear();
  }
  return text;
}

// Runs the system on the terminal from first, drawing into screen; returns the exit status.
int RunOnTerminal(Program first, ScreenModel& screen) {
  ProgramRegistry registry;
  RegisterPrograms(registry);

  TerminalGuardian guardian;
  Terminal terminal(screen);
  SystemClock clock;
  PosixFileSystem files(".");
  RealOutputDevices devices(".", screen);
  Launcher launcher(registry);
  // Show the loading message of a program start for the moment it stands.
  launcher.onStart = [&terminal](const std::string&) { terminal.Present(); };
  Platform platform{screen, terminal, terminal, terminal, clock, devices, files, launcher};

  try {
    launcher.Run(platform, std::string(NameOf(first)));
  } catch (const SystemEndRequested& end) {
    return 128 + end.signalNumber;
  }
  terminal.Present();
  return 0;
}

}  // namespace
}  // namespace duebook

int main(int argc, char** argv) {
  const std::string program = duebook::InvokedName(argc, argv);
  // "duebook export bills" reads a data file for the shell and starts no program.
  if (program == "export") {
    return duebook::RunExportCommand(
        std::vector<std::string>(argv + std::min(argc, 2), argv + argc), ".", std::cout, std::cerr);
  }
  const std::optional<duebook::Program> first = duebook::ProgramNamed(program);
  if (!first) {
    std::fprintf(stderr, "duebook: no program named '%s'; the programs are:", program.c_str());
    for (const duebook::ProgramName& each : duebook::kProgramNames) {
      std::fprintf(stderr, " %.*s", static_cast<int>(each.name.size()), each.name.data());
    }
    std::fprintf(stderr, "\n");
    return 2;
  }
  try {
    // One run per data folder, for the whole run: two would append to the same files.
    const duebook::DataFolderLock lock(".", duebook::filenames::kDataFolderLock);
    if (!lock.Held()) {
      std::fprintf(stderr,
                   "duebook: Duebook is already running in %s (in another terminal or session);"
                   " end that one first.\n",
                   std::filesystem::current_path().c_str());
      return 75;
    }
    duebook::ScreenModel screen;
    const int status = duebook::RunOnTerminal(*first, screen);
    // As on the PC, what the system left on the screen (an error message that does not wait,
    // say) stays there once the shell is back.
    if (status == 0) std::fputs(duebook::LastScreenText(screen).c_str(), stdout);
    return status;
  } catch (const std::exception& error) {
    // The terminal has been given back by now; the data files hold what was written.
    std::fprintf(stderr, "duebook: %s\n", error.what());
    return 70;
  }
}
