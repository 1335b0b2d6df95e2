#pragma once

#include <string_view>
#include <vector>

#include "datafiles/Records.h"
#include "toolkit/PayablesForm.h"
#include "toolkit/RecordForm.h"
#include "toolkit/ScreenText.h"

namespace duebook {

class Console;

// How one program corrects a record of its file in place: the payables edit program a bill of
// PAY.DAT, the history program a paid bill of CHECKHST.DAT.
template <typename Record>
struct RecordEditSettings {
  std::string_view emptyFileMessage;  // at (24, 3) when the file holds no record
  const RecordFormSettings& form;
  std::vector<FormField> (*fieldsOf)(const Record&);
};

// The record on its form: bright white on brown when colour is on, else as the screen was.
inline constexpr ColourScheme kRecordEditColours{15, 6, -1};

enum class RecordChoice {
  kChosen,
  kEmptyFile,  // the file holds no record
  kRefused,    // below 1 or past the last record
};

struct ChosenRecord {
  RecordChoice choice;
  long number = 0;  // from 1 to the count, when chosen
};

// The record number typed at an edit prompt, checked against the count of records before it
// is used: an empty file, a number below 1 ("Lowest File Available = 1..", also for a text that
// is no number) or one past the last record ("Only <count> entries in file...") is refused at
// (24, 3) with the error tone and the pause.
ChosenRecord ChooseRecordToEdit(Console& console, std::string_view typed, long count,
                                std::string_view emptyFileMessage);

// Record n on the form, shown first; true when it is to be written back, which is only after a
// modify pass, whether the user then accepts the data or declines a further modify.
bool EditedOnForm(Console& console, const RecordFormSettings& form, std::vector<FormField>& fields,
                  long n);

// "Record Updated Successfully " at (24, 3) on a cleared message line, then the pause.
void ShowRecordUpdated(Console& console);

// Record n of file (1 <= n <= count) shown in bright white on brown when colourOn, corrected
// on the form and written back in place when a modify pass was made. Writing packs the form's
// values into the record as read, so its reserved bytes go back unchanged; the record is
// synced before the screen says it was updated. The screen is cleared when nothing is written.
template <typename Record>
void EditRecordInPlace(Console& console, bool colourOn, TypedRecordFile<Record>& file, long n,
                       const RecordEditSettings<Record>& settings) {
  if (colourOn) SetColours(console, kRecordEditColours);
  Record record = file.Read(n);
  std::vector<FormField> fields = settings.fieldsOf(record);
  if (!EditedOnForm(console, settings.form, fields, n)) {
    ClearScreen(console);
    return;
  }
  StorePayablesFormFields(fields, record);
  file.Write(n, record);
  file.Sync();
  ShowRecordUpdated(console);
}

}  // namespace duebook
