#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "payedit/PayEditProgram.h"
#include "toolkit/Cues.h"
#include "toolkit/PayablesForm.h"
#include "toolkit/Prompts.h"
#include "toolkit/RecordForm.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// A refused record number: the message, the error tone, and back to the menu.
void Refuse(Console& console, std::string_view message) {
  WriteAt(console, kMessageLine, 3, message);
  PlayCue(console, Cue::kErrorTone);
  ShortPause(console);
  ClearMessageLine(console);
}

// Bill n on the form, shown first; written back only after a modify pass, whether the user
// then accepts the data or declines a further modify.
void EditRecord(PayEditProgram& program, long n) {
  Console& console = program.console;
  if (program.ReadConfig().ColourOn()) SetColours(console, 15, 6);  // bright white on brown
  PayableRecord bill = program.payablesFile->Read(n);
  std::vector<FormField> fields = PayablesEditFields(bill);
  const FormResult result = RecordForm(console, kPayeditForm, fields, static_cast<int>(n)).Run();

  const bool write = result.outcome == FormOutcome::kAccept ||
                     (result.outcome == FormOutcome::kModifyDeclined && result.modifyPassMade);
  if (!write) {
    ClearScreen(console);
    return;
  }
  StorePayablesFormFields(fields, bill);
  program.payablesFile->Write(n, bill);
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, "Record Updated Successfully ");
  ShortPause(console);
}

}  // namespace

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

  // The refusals compare the number as typed, so that no text, however large, is turned
  // into a record number before it is known to lie within the file.
  const double n = NumericValue(typed);
  if (count == 0) {
    Refuse(console, "Payables file empty.....");
    EndListing(program);
  } else if (n < 1) {
    Refuse(console, "Lowest File Available = 1..");
  } else if (n > static_cast<double>(count)) {
    Refuse(console, "Only " + FormatNumber(static_cast<double>(count)) + " entries in file...");
  } else {
    // The nearest record, halves to the even one, as record numbers are rounded everywhere.
    EditRecord(program, static_cast<long>(std::nearbyint(n)));
  }
}

}  // namespace duebook
