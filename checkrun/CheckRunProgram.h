#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "platform/Platform.h"
#include "toolkit/Console.h"
#include "toolkit/OptionMenu.h"

namespace duebook {

// The check program: check runs, test checks, the check register and file consolidation.
void RunCheckRun(Platform& platform);

// What a check run prints: checks for the bills coded "P", one alignment check with a fixed
// pattern, or blank checks with underscores where the data would stand.
enum class RunMode { kNormal, kAlign, kBlank };

// The heading of the program's menu (row 7) and of the screen that ends a check run (row 3).
inline constexpr std::string_view kPrintChecksHeading = "P R I N T   C H E C K S";

// Everything the check program holds while it runs; it dies with the program. A return to the
// program's menu keeps it, so the run state survives from one function to the next.
struct CheckRunProgram {
  explicit CheckRunProgram(Platform& platform) : console(platform, ProfileFor("checkrun")) {}

  // Opens the four data files, creating any that is missing.
  void OpenFiles() {
    FileSystem& files = console.platform().files;
    payablesFile.emplace(files);
    vendorFile.emplace(files);
    historyFile.emplace(files);
    configFile.emplace(files);
  }
  void CloseFiles() {
    payablesFile.reset();
    vendorFile.reset();
    historyFile.reset();
    configFile.reset();
  }
  // Record 1 of CONFIG.DAT as it stands now; also sets the console's sound setting from it.
  ConfigRecord ReadConfig() {
    ConfigRecord config = ReadConfiguration(*configFile);
    console.soundOn = config.SoundOn();
    return config;
  }
  // Closes every open file, then starts name in place of this program.
  void StartProgram(const std::string& name) {
    CloseFiles();
    console.platform().programs.StartProgram(name);
  }

  Console console;
  std::optional<PayablesFile> payablesFile;
  // Opened with the others and never read: payees come from the bills themselves.
  std::optional<VendorFile> vendorFile;
  std::optional<HistoryFile> historyFile;
  std::optional<ConfigFile> configFile;
  OptionMenu menu;
  // The product version text: the title of the program's menu and of the check run's screen.
  std::string versionText = "Duebook Vers. 5.04";

  // The run state of the last check run.
  float currentCheckNumber = 0;
  std::string runDate;
  std::string pauseFlag;
  PayableRecord payable;
};

// The program's functions; each returns to the program's menu when it is done.
void RunChecks(CheckRunProgram& program, RunMode mode);
void RunCheckRegister(CheckRunProgram& program);
void RunConsolidationMenu(CheckRunProgram& program);

}  // namespace duebook
