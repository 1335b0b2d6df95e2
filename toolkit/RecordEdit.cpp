/*
 * Supplies the parts of editing a record in place that do not depend on the record's type, for the
 * template EditRecordInPlace and its callers. A typed number is first checked by
 * ChooseRecordToEdit, the form then runs in EditedOnForm, and ShowRecordUpdated reports once the
 * record is written.
 */
#include "toolkit/RecordEdit.h"

#include <string>

#include "datafiles/NumberFormat.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/RecordNumber.h"

namespace duebook {
namespace {

// The message is cleared again after the pause, so the caller gets back an empty message line.
void Refuse(Console& console, std::string_view message) {
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, message);
  PlayCue(console, Cue::kErrorTone);
  ShortPause(console);
  ClearMessageLine(console);
}

}  // namespace

ChosenRecord ChooseRecordToEdit(Console& console, std::string_view typed, long count,
                                std::string_view emptyFileMessage) {
  // Tested first, since no number can be in range of an empty file.
  if (count == 0) {
    Refuse(console, emptyFileMessage);
    return {RecordChoice::kEmptyFile};
  }
  const CheckedRecordNumber n = CheckRecordNumber(typed, count, RecordNumberRounding::kAfterCheck);
  switch (n.check) {
    case RecordNumberCheck::kBelowFirst:
      Refuse(console, "Lowest File Available = 1..");
      return {RecordChoice::kRefused};
    case RecordNumberCheck::kPastLast:
      Refuse(console, "Only " + FormatNumber(static_cast<double>(count)) + " entries in file...");
      return {RecordChoice::kRefused};
    case RecordNumberCheck::kInFile:
      break;
  }
  return {RecordChoice::kChosen, n.number};
}

bool EditedOnForm(Console& console, const RecordFormSettings& form, std::vector<FormField>& fields,
                  long n) {
  // The form edits the caller's fields directly, so they may hold changes even when the result is
  // false; they must then not be stored.
  const FormResult result = RecordForm(console, form, fields, static_cast<int>(n)).Run();
  // Declining to modify a record that was only shown gives false. Declining a second modify, after
  // one pass was made, gives true and keeps that pass's changes.
  return result.outcome == FormOutcome::kAccept ||
         (result.outcome == FormOutcome::kModifyDeclined && result.modifyPassMade);
}

void ShowRecordUpdated(Console& console) {
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, "Record Updated Successfully ");
  ShortPause(console);
}

}  // namespace duebook
