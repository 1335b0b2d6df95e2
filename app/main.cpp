// The binary of the whole system. It is called through a link named after one of the nine
// programs (or as "duebook NAME"), takes the terminal over and runs that program, and whatever
// it starts, until the system ends.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/ExportCommand.h"
#include "app/Programs.h"
#include "datafiles/FileNames.h"
#include "platform/Launcher.h"
#include "platform/Platform.h"
#include "platform/PlatformError.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/RealOutputDevices.h"
#include "platform/posix/SystemClock.h"
#include "platform/terminal/Terminal.h"
#include "platform/terminal/TerminalGuardian.h"
#include "toolkit/Console.h"
#include "toolkit/ErrorTrap.h"

namespace duebook {
namespace {

// The program named by the command line: the link's name, or the argument of "duebook".
std::string ProgramName(int argc, char** argv) {
  std::string invoked = argv[0];
  std::size_t slash = invoked.rfind('/');
  if (slash != std::string::npos) invoked.erase(0, slash + 1);
  if (invoked != "duebook") return invoked;
  return argc > 1 ? argv[1] : "mainmenu";
}

bool IsSystemProgram(const std::string& name) {
  for (const char* known : kProgramNames) {
    if (name == known) return true;
  }
  return false;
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

// Runs the system on the terminal, drawing into screen; returns the exit status.
int RunOnTerminal(const std::string& first, ScreenModel& screen) {
  ProgramRegistry registry;
  RegisterPrograms(registry);

  TerminalGuardian guardian;
  Terminal terminal(screen);
  SystemClock clock;
  PosixFileSystem files(".");
  RealOutputDevices devices(".", screen, clock);
  Launcher launcher(registry);
  // Show the loading message of a program start for the moment it stands.
  launcher.onStart = [&terminal](const std::string&) { terminal.Present(); };
  Platform platform{screen, terminal, terminal, terminal, clock, devices, files, launcher};

  try {
    if (launcher.IsProgram(first)) {
      launcher.Run(platform, first);
    } else {
      // A program that is not there ends, as a missing program file did, in an error trap.
      Console console(platform, ProgramSettingsFor(first));
      ShowErrorTrap(console, PlatformError(ErrorCode::FileNotFound, "no program " + first));
    }
  } catch (const SystemEndRequested& end) {
    return 128 + end.signalNumber;
  }
  terminal.Present();
  return 0;
}

}  // namespace
}  // namespace duebook

int main(int argc, char** argv) {
  const std::string program = duebook::ProgramName(argc, argv);
  // "duebook export bills" reads a data file for the shell and starts no program.
  if (program == "export") {
    return duebook::RunExportCommand(
        std::vector<std::string>(argv + std::min(argc, 2), argv + argc), ".", std::cout, std::cerr);
  }
  if (!duebook::IsSystemProgram(program)) {
    std::fprintf(stderr, "duebook: no program named '%s'; the programs are:", program.c_str());
    for (const char* name : duebook::kProgramNames) std::fprintf(stderr, " %s", name);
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
    const int status = duebook::RunOnTerminal(program, screen);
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
