#include "datafiles/TextFields.h"
#include "mainmenu/MainMenuProgram.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {

// The quit prompt tests the settings more loosely than the other screens: colour unless the
// field begins with "NO", the beep when it begins with "YES", in any case.
void ConfirmQuit(MainMenuProgram& program) {
  Console& console = program.console;
  ConfigRecord config = program.ReadConfig();
  if (UpperCase(config.soundSetting.substr(0, 3)) == "YES") {
    PlayCueRegardless(console, Cue::kAlertBeep);
  }
  const char* question = "Do you REALLY want to quit NOW (Y/N)?";
  if (UpperCase(config.colourSetting.substr(0, 2)) != "NO") {
    SetColours(console, 15, 4, 4);
    ClearScreen(console);
    program.quitShownInColour = true;
    DrawTitleBox(console, question, 12, 20, 7, 1, 7, 0);
  } else {
    SetColours(console, 15, 0, 0);
    ClearScreen(console);
    DrawTitleBox(console, question, 12, 20, 15, 0, 15, 0);
  }
  if (WaitYesNo(console) != "Y") return;

  if (program.quitShownInColour) SetColours(console, 15, 2, 2);
  ClearScreen(console);
  DrawTitleBox(console, "******Thanks for using Duebook******", 12, 20, 15, 0, 15, 0);
  program.configFile.reset();
  Pause(console, 5000);
  ClearScreen(console);
  console.platform().programs.EndSystem();
}

}  // namespace duebook
