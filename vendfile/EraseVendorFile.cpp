/*
 * Replaces VEND.DAT by its template once a Y key, the typed word YES and a boxed warning have all
 * confirmed it; any other answer returns before a file is touched. The backup comes first, then
 * the file is closed and replaced, so the records are copied before the one step that loses them.
 * After a success program.vendorFile stays empty, and the other functions then see a file without
 * vendors.
 */
#include <string>

#include "datafiles/DataFileTemplates.h"
#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"
#include "datafiles/TextFields.h"
#include "platform/PlatformError.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/WarningQuestion.h"
#include "vendfile/VendFilePresets.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

constexpr WarningQuestionSettings kVendfileEraseQuestion{
    .question = "Do you REALLY want to ERASE the Vendor File?",
    .colours = kVendfileScreenColours,
    .answer = WarningAnswer::kYesOrNo,
};

bool ConfirmWithTheWordYes(Console& console) {
  ClearMessageLine(console);
  PlayCue(console, Cue::kErrorTone);
  CentreText(console, 12, "YOU MUST CONFIRM ERASURE OF VENDER FILE");
  PlayCue(console, Cue::kHighBeep);
  CentreText(console, 14, "BY TYPING THE WORD 'YES' BELOW.  ANY OTHER");
  PlayCue(console, Cue::kHighBeep);
  CentreText(console, 16, "RESPONSE WILL ABORT THIS PROCEDURE.");
  PlayCue(console, Cue::kHighBeep);
  WriteAt(console, kMessageLine, 32, "Type your confirmation here: ");
  // Case does not matter but the whole answer does: "yes" confirms, "yes please" or an empty line
  // does not.
  return UpperCase(ReadLine(console)) == "YES";
}

bool ConfirmInTheBox(VendFileProgram& program) {
  Console& console = program.console;
  const bool colourOn = program.ReadConfig().ColourOn();
  PlayCue(console, Cue::kAlertBeep);
  return AskWarningQuestion(console, kVendfileEraseQuestion, colourOn);
}

void ReportNotErased(Console& console, const std::string& reason) {
  ClearAndCentre(console, 12, reason);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Vendor File NOT Erased; press any key -->");
  PlayCue(console, Cue::kErrorTone);
  // The key wait keeps the reason on the screen until it has been read.
  WaitAnyKey(console);
}

// VEND.DAT is copied aside, then replaced by its template in one step. A backup or a copy
// that fails leaves VEND.DAT with its records, open, and says so: the file is not erased and
// not treated as empty.
void ReplaceByVendorTemplate(VendFileProgram& program) {
  Console& console = program.console;
  Platform& platform = console.platform();
  try {
    // The file is still open at this point, so a failed backup can simply return and leave the
    // program working on it.
    MakeBackup(platform.files, platform.clock, kEraseVendorFileBackup, {filenames::kVendors});
  } catch (const PlatformError& error) {
    ReportNotErased(console, BackupFailedMessage(error));
    return;
  }
  // Closed before the replacement, so that no open handle goes on using the old file.
  program.vendorFile.reset();
  try {
    ReplaceByTemplate(platform.files, kVendorsTemplate);
  } catch (const PlatformError& error) {
    // The records are still there, so the file is opened again before the report; left closed, it
    // would pass for empty.
    program.vendorFile.emplace(platform.files);
    ReportNotErased(console, NotReplacedMessage(kVendorsTemplate, error));
    return;
  }
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Vendor File Erased");
  ShortPause(console);
  PlayCue(console, Cue::kErrorTone);
}

}  // namespace

void EraseVendorFile(VendFileProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Please confirm ERASE VENDOR FILE (Y/N): ");
  if (WaitYesNo(console) != "Y") return;
  if (!ConfirmWithTheWordYes(console)) return;
  if (!ConfirmInTheBox(program)) return;
  ReplaceByVendorTemplate(program);
}

}  // namespace duebook
