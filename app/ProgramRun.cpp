#include "app/ProgramRun.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/ExitStatus.h"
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

namespace duebook {
namespace {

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
int RunOnTerminal(Program first, const PdfSettings& pdf, ScreenModel& screen) {
  ProgramRegistry registry;
  RegisterPrograms(registry);

  TerminalGuardian guardian;
  Terminal terminal(screen);
  SystemClock clock;
  PosixFileSystem files(".");
  RealOutputDevices devices(".", screen, clock, PrinterCommandFromEnvironment(), pdf);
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
  return kExitDone;
}

}  // namespace

int RunProgramInCurrentFolder(Program program) {
  PdfSettings pdf;
  try {
    pdf = PdfSettingsFromEnvironment();
  } catch (const PlatformError& error) {
    std::fprintf(stderr, "duebook: %s\n", error.what());
    return kExitUsage;
  }
  try {
    // One run per data folder, for the whole run: two would append to the same files.
    const DataFolderLock lock(".", filenames::kDataFolderLock);
    if (!lock.Held()) {
      std::fprintf(stderr,
                   "duebook: Duebook is already running in %s (in another terminal or session);"
                   " end that one first.\n",
                   std::filesystem::current_path().c_str());
      return kExitBusyFolder;
    }
    ScreenModel screen;
    const int status = RunOnTerminal(program, pdf, screen);
    // As on the PC, what the system left on the screen (an error message that does not wait,
    // say) stays there once the shell is back.
    if (status == kExitDone) std::fputs(LastScreenText(screen).c_str(), stdout);
    return status;
  } catch (const std::exception& error) {
    // The terminal has been given back by now; the data files hold what was written.
    std::fprintf(stderr, "duebook: %s\n", error.what());
    return kExitInternalError;
  }
}

}  // namespace duebook
