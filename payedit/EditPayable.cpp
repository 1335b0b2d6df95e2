/*
 * Carries out the menu's edit item: a typed record number opens that bill for editing in its place
 * in the file, while a plain Enter lists the bills instead.
 */
#include <string>

#include "payedit/PayEditPresets.h"
#include "payedit/PayEditProgram.h"
#include "toolkit/Prompts.h"
#include "toolkit/RecordEdit.h"
#include "toolkit/ScreenText.h"

namespace duebook {

void EditPayable(PayEditProgram& program) {
  Console& console = program.console;
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "EDIT A DATAFILE ENTRY");
  WriteAt(console, kMessageLine, 3, "Enter record# to edit or RETURN to see all records: ");
  const std::string typed = ReadLine(console);
  ClearMessageLine(console);
  const long count = program.payablesFile->Count();
  if (typed.empty()) {
    ListPayables(program);
    return;
  }

  const ChosenRecord chosen =
      ChooseRecordToEdit(console, typed, count, kPayeditRecordEdit.emptyFileMessage);
  // An empty file ends the way a listing does; a number refused for another reason matches neither
  // branch and goes straight back to the menu.
  if (chosen.choice == RecordChoice::kEmptyFile) {
    EndListing(program);
  } else if (chosen.choice == RecordChoice::kChosen) {
    const bool colourOn = program.ReadConfig().ColourOn();
    EditRecordInPlace(console, colourOn, *program.payablesFile, chosen.number, kPayeditRecordEdit);
  }
}

}  // namespace duebook
