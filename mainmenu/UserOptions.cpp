#include "datafiles/TextFields.h"
#include "mainmenu/MainMenuProgram.h"
#include "toolkit/Cues.h"
#include "toolkit/MenuScreen.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// The configuration display that every screen of the user options is built on: the colours
// of the record in memory (the screen is not cleared), the frame, the title and the six fields
// as stored, padding included.
void ShowConfiguration(Console& console, const ConfigRecord& config, std::string_view title) {
  SetScheme(console, kOptionMenuColours, config.ColourOn());
  DrawStandardFrame(console, true);
  CentreText(console, 3, title);
  WriteAt(console, 10, 10, "COLOR Enabled:    " + config.colourSetting);
  WriteAt(console, 11, 10, "SOUND Enabled:    " + config.soundSetting);
  WriteAt(console, 14, 10, "ADDRESS LINE#1:   " + config.addressLine1);
  WriteAt(console, 15, 10, "ADDRESS LINE#2:   " + config.addressLine2);
  WriteAt(console, 16, 10, "ADDRESS LINE#3:   " + config.addressLine3);
  WriteAt(console, 18, 10, "TELEPHONE NUMBER: " + config.telephoneNumber);
}

// Clears the screen and shows the configuration under a new title.
void ShowConfigurationScreen(Console& console, const ConfigRecord& config, std::string_view title) {
  ClearScreen(console);
  ShowConfiguration(console, config, title);
}

// A setting question: "YES" for Y, "NO " for N.
std::string AskSetting(Console& console) {
  return WaitForKeyAmong(console, "YN") == "Y" ? "YES" : FitField("NO", 3);
}

struct LineEntry {
  const char* title;
  const char* prompt;
  std::string ConfigRecord::*field;
  std::size_t longestInput;
};

constexpr std::size_t kLineWidth = 25;

const LineEntry kLineEntries[] = {
    {"Change Address Line 1", "New data for address line#1:", &ConfigRecord::addressLine1, 25},
    {"Change Address Line 2", "New data for address line#2:", &ConfigRecord::addressLine2, 24},
    {"Change Address Line 3", "New data for address line#3:", &ConfigRecord::addressLine3, 24},
    {"Telephone Number Information",
     "New data for telephone number:", &ConfigRecord::telephoneNumber, 24},
};

// One payer line: Enter alone keeps it, an over-long line is refused and asked again.
void AskLine(Console& console, ConfigRecord& config, const LineEntry& entry) {
  for (;;) {
    ShowConfigurationScreen(console, config, entry.title);
    CentreText(console, 21, "Press ENTER (CR) only for no change");
    WriteAt(console, kMessageLine, 3, entry.prompt);
    std::string input = ReadLine(console);
    if (input.empty()) return;
    if (input.size() <= entry.longestInput) {
      config.*entry.field = FitField(input, kLineWidth);
      return;
    }
    ClearAndCentre(console, kMessageLine, " ");
    PlayCueRegardless(console, Cue::kAlertBeep);
    WriteHere(console, "LINE TOO LONG!  Please try again!");
    Pause(console, 10000);
  }
}

// One pass of changes, always starting from the stored record.
ConfigRecord RunChangeDialog(MainMenuProgram& program) {
  Console& console = program.console;
  ConfigRecord config = program.ReadConfig();

  ShowConfigurationScreen(console, config, "CHANGE COLOR SETTING");
  ClearAndCentre(console, kMessageLine, " ");
  ClearAndCentre(console, kMessageLine, "Do you want COLOR? (y/n) -->");
  config.colourSetting = AskSetting(console);
  ShowConfiguration(console, config, "CHANGE COLOR SETTING");

  ShowConfigurationScreen(console, config, "CHANGE SOUND SETTINGS");
  ClearAndCentre(console, kMessageLine, " ");
  CentreText(console, kMessageLine, "Do you want SOUND? (y/n) -->");
  config.soundSetting = AskSetting(console);

  ShowConfigurationScreen(console, config, "Address Information");
  ClearAndCentre(console, kMessageLine, "Change Address/Tel# Information? (y/n) -->");
  if (WaitForKeyAmong(console, "YN") == "N") return config;
  for (const LineEntry& entry : kLineEntries) AskLine(console, config, entry);
  return config;
}

// Shows the record, asks whether to change it, and writes it back when the answer is N.
void RunChangeLoop(MainMenuProgram& program, ConfigRecord config) {
  Console& console = program.console;
  for (;;) {
    ShowConfigurationScreen(console, config, "Current User Configuration");
    ClearAndCentre(console, kMessageLine, " ");
    CentreText(console, kMessageLine, "Change Configuration? (y/n) -->");
    if (WaitForKeyAmong(console, "YN") == "N") {
      program.configFile->Write(1, config);
      program.configFile->Sync();
      return;
    }
    config = RunChangeDialog(program);
  }
}

}  // namespace

void RunUserOptions(MainMenuProgram& program) {
  Console& console = program.console;
  MenuNext next = MenuNext::kShowAgain;
  while (next == MenuNext::kShowAgain) {
    const ConfigRecord config = program.ReadConfig();
    next = RunMenuScreen(
        console, program.menu, config.ColourOn(),
        {.colours = kOptionMenuColours, .title = "USER CONFIGURATION EDIT/DISPLAY MENU"},
        {{"Display Current Configuration",
          [&] {
            ShowConfiguration(console, program.ReadConfig(), "Current User Configuration");
            CentreText(console, kMessageLine, "Press any key to continue -->");
            WaitAnyKey(console);
          }},
         {"Change Current Configuration", [&] { RunChangeLoop(program, config); }},
         {"ERASE Datafiles (Create new ones)",
          [&program] {
            RunDatafileInitialisation(program);
            return MenuNext::kLeave;
          }},
         {"RETURN to Main Menu", LeaveMenu}});
  }
}

}  // namespace duebook
