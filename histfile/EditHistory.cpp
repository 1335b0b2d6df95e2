/*
 * Runs the edit menu of the history file and, for its first item, one correction of one record.
 * The number is passed on as typed text, checked against the record count, and only a chosen
 * record reaches the form that edits it in the file. The work itself is done by the shared menu
 * and record-edit functions, set up by kHistfileRecordEdit.
 */
#include <string>

#include "histfile/HistFilePresets.h"
#include "histfile/HistFileProgram.h"
#include "toolkit/Prompts.h"
#include "toolkit/RecordEdit.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr MenuScreenSettings kHistfileEditMenu{.title = "EDIT HISTORICAL CHECK FILE"};

// The record number, asked until something is typed.
std::string AskRecordNumber(Console& console) {
  for (;;) {
    WriteAt(console, kMessageLine, 3, "Enter record# to edit: ");
    std::string typed = ReadLine(console);
    ClearMessageLine(console);
    if (!typed.empty()) return typed;
  }
}

void EditOneRecord(HistFileProgram& program) {
  Console& console = program.console;
  DrawStandardFrame(console, true);
  CentreText(console, 3, "EDIT HISTORY DATAFILE ENTRY");
  const std::string typed = AskRecordNumber(console);
  const ChosenRecord chosen = ChooseRecordToEdit(console, typed, program.historyFile->Count(),
                                                 kHistfileRecordEdit.emptyFileMessage);
  // A refused number, such as 4 in a file of 3 records, goes back to the edit menu with nothing
  // changed.
  if (chosen.choice != RecordChoice::kChosen) return;
  const bool colourOn = program.ReadConfig().ColourOn();
  EditRecordInPlace(console, colourOn, *program.historyFile, chosen.number, kHistfileRecordEdit);
}

}  // namespace

void EditHistory(HistFileProgram& program) {
  RunTaskMenuLoop(program, kHistfileEditMenu,
                  {{"Edit Historical File Data", [&program] { EditOneRecord(program); }},
                   {"Exit to Previous Menu", LeaveMenu}});
}

}  // namespace duebook
