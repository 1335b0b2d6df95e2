#include <string>
#include <vector>

#include "datafiles/DataFileTemplates.h"
#include "datafiles/EraseBackup.h"
#include "mainmenu/MainMenuProgram.h"
#include "platform/PlatformError.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/WarningQuestion.h"

namespace duebook {
namespace {

// Asked in colour whatever the colour setting.
constexpr WarningQuestionSettings kMainmenuInitialisationQuestion{
    .question = "Are you REALLY SURE ? (Y/N)",
    .colours = kWarningQuestionColours,
    .answer = WarningAnswer::kSingleKey,
};

// Each data file replaced, with the row and text that report it. The check ledger is emptied
// with the others without a line of its own, so the screen stays as it always was; its row
// shows only a failure.
struct TemplateCopy {
  int row;
  const char* message;  // nullptr: none
  DataFileTemplate dataFile;
};

const TemplateCopy kCopies[] = {
    {12, "Deleting Pay.dat", kPayablesTemplate},
    {13, "Deleting Vend.dat", kVendorsTemplate},
    {14, "Deleting Checkhst.dat", kHistoryTemplate},
    {15, nullptr, kCheckLogTemplate},
};

void DrawInitialisationScreen(MainMenuProgram& program) {
  DrawFramedScreen(program.console, kOptionMenuColours, program.ReadConfig().ColourOn(),
                   "CLEAR/INITIALIZE/CREATE DATAFILES");
}

// Copies the data files aside first; false, with the reason on the screen, when that failed
// and nothing may be erased.
bool BackedUp(Console& console) {
  std::vector<std::string> names;
  for (const TemplateCopy& copy : kCopies) names.emplace_back(copy.dataFile.dataFileName);
  try {
    MakeBackup(console.platform().files, console.platform().clock, kEraseDatafilesBackup, names);
    return true;
  } catch (const PlatformError& error) {
    ClearAndCentre(console, 12, BackupFailedMessage(error, "nothing erased"));
    return false;
  }
}

// Replaces each data file by its template. A copy that fails leaves its data file as it was
// and is reported on that file's row; the others are still made.
bool CopyTemplates(Console& console) {
  bool allCopied = true;
  for (const TemplateCopy& copy : kCopies) {
    if (copy.message != nullptr) CentreText(console, copy.row, copy.message);
    try {
      ReplaceByTemplate(console.platform().files, copy.dataFile);
    } catch (const PlatformError& error) {
      allCopied = false;
      ClearAndCentre(console, copy.row, NotReplacedMessage(copy.dataFile, error));
    }
  }
  return allCopied;
}

}  // namespace

void RunDatafileInitialisation(MainMenuProgram& program) {
  Console& console = program.console;
  DrawInitialisationScreen(program);
  CentreText(console, kMessageLine, "Create (INITIALIZE-ERASE) Datafiles (y/n) -->");
  if (!ConfirmSingleKey(console)) return;

  PlayCueRegardless(console, Cue::kAlertBeep);
  CentreText(console, kMessageLine, "Are you SURE you want to ERASE all Datafiles (y/n) -->");
  if (!ConfirmSingleKey(console)) return;

  PlayCueRegardless(console, Cue::kAlertBeep);
  if (!AskWarningQuestion(console, kMainmenuInitialisationQuestion, true)) return;

  DrawInitialisationScreen(program);
  CentreText(console, kMessageLine, "OK, here goes.....");
  program.configFile.reset();
  const bool backedUp = BackedUp(console);
  const bool allCopied = backedUp && CopyTemplates(console);
  ClearMessageLine(console);
  if (!backedUp) {
    PlayCueRegardless(console, Cue::kAlertBeep);
    CentreText(console, kMessageLine, "No files were deleted; press any key -->");
    WaitAnyKey(console);
  } else if (allCopied) {
    CentreText(console, kMessageLine, "Files Deleted....");
    Pause(console, 2000);
  } else {
    PlayCueRegardless(console, Cue::kAlertBeep);
    CentreText(console, kMessageLine, "Not all files were deleted; press any key -->");
    WaitAnyKey(console);
  }
  program.StartProgram(Program::kMainMenu);
}

}  // namespace duebook
