/*
 * Runs the edit function as a loop: choose a vendor, hand it to RunVendorChoices, and start over
 * for as long as that asks for another. The choice travels through program.lookup, where
 * ChooseByFileNumber puts the record and its number itself, while ChooseByVendorNumber passes the
 * state to VendorLookup. A refused number redraws the edit screen and asks again; Q, an empty file
 * or an unknown first letter ends the function.
 */
#include <string>
#include <string_view>

#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/RecordNumber.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorLookup.h"
#include "vendfile/VendFilePresets.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

// What the user's answer to the vendor prompt led to.
enum class VendorPromptOutcome { kChosen, kAskAgain, kProgramMenu };

// Returns the colour setting the screen was drawn with.
bool DrawEditScreen(VendFileProgram& program) {
  Console& console = program.console;
  const bool colourOn = program.ReadConfig().ColourOn();
  if (colourOn) SetColours(console, kVendfileScreenColours);
  ClearScreen(console);
  CentreText(console, 3, "EDIT VENDOR FILE");
  DrawStandardFrame(console, true);
  return colourOn;
}

VendorPromptOutcome ChooseByVendorNumber(VendFileProgram& program, std::string_view typed,
                                         bool colourOn) {
  Console& console = program.console;
  VendorLookupState& lookup = program.lookup;
  // The typed code has at least its letter here, so substr(1) cannot throw: "V0012" gives "0012"
  // and a target of 12.
  lookup.targetNumber = NumericValue(typed.substr(1));
  lookup.typedCode = std::string(typed);
  const VendorLookupResult result = VendorLookup(console, *program.vendorFile, colourOn, lookup);
  if (result == VendorLookupResult::kFound) return VendorPromptOutcome::kChosen;
  CentreText(console, 12, "Specified Vendor Data Not Found");
  ShortPause(console);
  PlayCue(console, Cue::kErrorTone);
  return VendorPromptOutcome::kAskAgain;
}

// Asking again clears the screen at once, so the pauses are what keep this message readable.
void RefuseFileNumber(Console& console, std::string_view label, long number) {
  ClearScreen(console);
  CentreText(console, 12, std::string(label) + FormatNumber(static_cast<double>(number)));
  ShortPause(console);
  PlayCue(console, Cue::kErrorTone);
  ShortPause(console);
}

// Only 1 to the count taken when the function started names a record: an empty number, 0,
// "-3" or ".5" would read below the first one.
VendorPromptOutcome ChooseByFileNumber(VendFileProgram& program, std::string_view typed,
                                       long count) {
  Console& console = program.console;
  // With two records, "F3" is past the last and the refusal shows 2, the highest number that would
  // be accepted.
  const CheckedRecordNumber n =
      CheckRecordNumber(typed.substr(1), count, RecordNumberRounding::kAfterCheck);
  switch (n.check) {
    case RecordNumberCheck::kPastLast:
      RefuseFileNumber(console, "Highest File#: ", count);
      return VendorPromptOutcome::kAskAgain;
    case RecordNumberCheck::kBelowFirst:
      RefuseFileNumber(console, "Lowest File#: ", 1);
      return VendorPromptOutcome::kAskAgain;
    case RecordNumberCheck::kInFile:
      break;
  }
  program.lookup.foundRecord = n.number;
  program.lookup.vendor = program.vendorFile->Read(program.lookup.foundRecord);
  return VendorPromptOutcome::kChosen;
}

// Steps 1 to 3: the edit screen, and a vendor chosen by its vendor number or its file number.
VendorPromptOutcome ChooseVendor(VendFileProgram& program) {
  Console& console = program.console;
  const bool colourOn = DrawEditScreen(program);
  // Set before the prompt and not reset here, so even after Q a later add checks its number
  // without showing the match.
  program.lookup.quietLookup = true;
  // Without this, E pressed straight after choosing could act on an update left pending by earlier
  // work.
  program.pendingAction = PendingAction::kNone;

  // After an erase in this run the count is taken as 0 without touching vendorFile, which
  // AddVendor opens anew in that state.
  const long count = program.ErasedThisRun() ? 0 : program.vendorFile->Count();
  if (count == 0) {
    CentreText(console, 12, "The Vendor File is Empty!");
    PlayCue(console, Cue::kErrorTone);
    ShortPause(console);
    return VendorPromptOutcome::kProgramMenu;
  }

  WriteAt(console, kMessageLine, 3, "Enter Vendor# (Vnnn) / File# (Fnnn) or 'Q' to EXIT:");
  const std::string typed = ReadLine(console);
  ClearMessageLine(console);
  // An empty answer gives an empty first letter, matches none of the cases and ends as an
  // incorrect key.
  const std::string first = UpperCase(std::string_view(typed).substr(0, 1));
  if (first == "Q") return VendorPromptOutcome::kProgramMenu;
  if (first == "V") return ChooseByVendorNumber(program, typed, colourOn);
  if (first == "F") return ChooseByFileNumber(program, typed, count);
  ShowIncorrectKeyEntry(console, colourOn);
  return VendorPromptOutcome::kProgramMenu;
}

}  // namespace

void EditVendors(VendFileProgram& program) {
  for (;;) {
    // The continue goes on with the outer loop, while the break leaves only the switch and so
    // reaches RunVendorChoices.
    switch (ChooseVendor(program)) {
      case VendorPromptOutcome::kProgramMenu:
        return;
      case VendorPromptOutcome::kAskAgain:
        continue;
      case VendorPromptOutcome::kChosen:
        break;
    }
    if (RunVendorChoices(program) != ChoicesOutcome::kNextVendor) return;
  }
}

}  // namespace duebook
