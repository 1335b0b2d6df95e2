#include "datafiles/TextFields.h"
#include "mainmenu/MainMenuProgram.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/WarningQuestion.h"

namespace duebook {
namespace {

constexpr WarningQuestionSettings kMainmenuQuitQuestion{
    .question = "Do you REALLY want to quit NOW (Y/N)?",
    .colours = kWarningQuestionColours,
    .answer = WarningAnswer::kYesOrNo,
};

// Bright white on green, after a question asked in colour.
constexpr ColourScheme kFarewellColours{15, 2, 2};

}  // namespace

// The quit prompt tests the settings more loosely than the other screens: colour unless the
// field begins with "NO", the beep when it begins with "YES", in any case.
void ConfirmQuit(MainMenuProgram& program) {
  Console& console = program.console;
  ConfigRecord config = program.ReadConfig();
  if (UpperCase(config.soundSetting.substr(0, 3)) == "YES") {
    PlayCueRegardless(console, Cue::kAlertBeep);
  }
  const bool colourOn = UpperCase(config.colourSetting.substr(0, 2)) != "NO";
  if (colourOn) program.quitShownInColour = true;
  if (!AskWarningQuestion(console, kMainmenuQuitQuestion, colourOn)) return;

  if (program.quitShownInColour) SetColours(console, kFarewellColours);
  ClearScreen(console);
  DrawTitleBox(console, "******Thanks for using Duebook******", kPlainTitleBox);
  program.configFile.reset();
  Pause(console, 5000);
  ClearScreen(console);
  console.platform().programs.EndSystem();
}

}  // namespace duebook
