#include "toolkit/RecordEdit.h"

#include <cmath>
#include <string>

#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"

namespace duebook {
namespace {

void Refuse(Console& console, std::string_view message) {
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, message);
  PlayCue(console, Cue::kErrorTone);
  ShortPause(console);
  ClearMessageLine(console);
}

}  // namespace

ChosenRecord CheckRecordNumber(Console& console, std::string_view typed, long count,
                               std::string_view emptyFileMessage) {
  // The refusals compare the number as typed, so that no text, however large, is turned
  // into a record number before it is known to lie within the file.
  const double n = NumericValue(typed);
  if (count == 0) {
    Refuse(console, emptyFileMessage);
    return {RecordChoice::kEmptyFile};
  }
  if (n < 1) {
    Refuse(console, "Lowest File Available = 1..");
    return {RecordChoice::kRefused};
  }
  if (n > static_cast<double>(count)) {
    Refuse(console, "Only " + FormatNumber(static_cast<double>(count)) + " entries in file...");
    return {RecordChoice::kRefused};
  }
  // The nearest record, halves to the even one, as record numbers are rounded everywhere.
  return {RecordChoice::kChosen, static_cast<long>(std::nearbyint(n))};
}

bool EditedOnForm(Console& console, const RecordFormSettings& form, std::vector<FormField>& fields,
                  long n) {
  const FormResult result = RecordForm(console, form, fields, static_cast<int>(n)).Run();
  return result.outcome == FormOutcome::kAccept ||
         (result.outcome == FormOutcome::kModifyDeclined && result.modifyPassMade);
}

void ShowRecordUpdated(Console& console) {
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, "Record Updated Successfully ");
  ShortPause(console);
}

}  // namespace duebook
