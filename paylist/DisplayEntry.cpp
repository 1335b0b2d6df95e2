/*
 * Asks for a record number until one can be used, then shows that record's fields one to a row and
 * restarts the program after a key. A refused number puts its reason and limit on the message
 * line, and the loop draws the prompt screen again. Typing "0" goes back to the caller without a
 * restart.
 */
#include <string>
#include <vector>

#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "paylist/PayListProgram.h"
#include "paylist/ReportScreens.h"
#include "toolkit/Cues.h"
#include "toolkit/PayablesForm.h"
#include "toolkit/Prompts.h"
#include "toolkit/RecordNumber.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// The form's display layout, one row lower than the form itself.
constexpr int kFirstFieldRow = 5;
constexpr int kMarkerColumn = 2;
constexpr int kLabelColumn = 3;
constexpr int kStatusColumn = 17;
constexpr int kValueColumn = 28;

// A refused record number: the reason, then the limit, each on the message line for a while.
void RefuseRecordNumber(Console& console, std::string_view reason, long limit) {
  PlayCue(console, Cue::kErrorTone);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, reason);
  ShortPause(console);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, NumberToText(static_cast<double>(limit)));
  ShortPause(console);
}

// The typed text only heads the screen; r is what gets read, so it must already have passed the
// check as kInFile.
void ShowRecord(PayListProgram& program, const std::string& typed, long r) {
  Console& console = program.console;
  ClearScreen(console);
  DrawStandardFrame(console, false);
  CentreText(console, 3, "Contents of Record#: " + typed);
  const std::vector<FormField> fields = PayablesFormFields(program.payablesFile->Read(r));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FormField& field = fields[i];
    // Field i stands on row 5 + i: nineteen fields fill rows 5 to 23, just above the message line
    // on row 24.
    const int row = kFirstFieldRow + static_cast<int>(i);
    WriteAt(console, row, kMarkerColumn, ">");
    WriteAt(console, row, kLabelColumn, field.label);
    WriteAt(console, row, kStatusColumn, "<-EXISTS");
    WriteAt(console, row, kValueColumn,
            field.kind == FieldKind::kMoney
                ? FormatAmount(CentsValue(field.value), AmountFormat::kFloatingDollar)
                : field.value);
  }
  PlayCue(console, Cue::kHighBeep);
  CentreText(console, kMessageLine, "Press any key to continue");
  WaitAnyKey(console);
  RestartPayList(program);
}

}  // namespace

void DisplayEntry(PayListProgram& program) {
  Console& console = program.console;
  for (;;) {
    DrawReportScreen(program, "List/Print Specific Datafile Entry");
    CentreText(console, kMessageLine, "Enter the RECORD NUMBER to display (0 to Quit) --> ");
    const long count = program.payablesFile->Count();
    const std::string typed = ReadLine(console);
    // Compared as text, so "00" does not quit; it goes on to the check and is refused as below the
    // first record.
    if (typed == "0") return;
    // Only 1 to the count names a record: an empty line, a letter, "-3" or "0.2" would read
    // below the first one.
    const CheckedRecordNumber r =
        CheckRecordNumber(typed, count, RecordNumberRounding::kAfterCheck);
    // The number is checked before it is rounded: with three records "3.2" is past the last one,
    // not rounded down to 3.
    switch (r.check) {
      case RecordNumberCheck::kPastLast:
        RefuseRecordNumber(console, "Highest File# Available: ", count);
        break;
      case RecordNumberCheck::kBelowFirst:
        RefuseRecordNumber(console, "Lowest File# Available: ", 1);
        break;
      case RecordNumberCheck::kInFile:
        ShowRecord(program, typed, r.number);
        return;
    }
  }
}

}  // namespace duebook
