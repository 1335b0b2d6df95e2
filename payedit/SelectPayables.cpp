#include <string>
#include <string_view>

#include "datafiles/NumberFormat.h"
#include "payedit/PayEditPresets.h"
#include "payedit/PayEditProgram.h"
#include "toolkit/BillSummaryLine.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/RecordNumber.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// What each choice key stores, says and sounds; S (skip) is none of them.
struct PayChoice {
  char key;
  const char* payCode;
  const char* message;
  Cue cue;
};

constexpr PayChoice kChoices[] = {
    {'P', "P", "Record marked for PAYMENT", Cue::kHighBeep},
    {'N', "N", "Record marked for NON PAYMENT", Cue::kHighBeep},
    {'A', "X", "Record marked as PAID", Cue::kErrorTone},
    {'D', "D", "Record marked for DELETION", Cue::kErrorTone},
};

const PayChoice* ChoiceFor(const std::string& key) {
  for (const PayChoice& choice : kChoices) {
    if (key.front() == choice.key) return &choice;
  }
  return nullptr;
}

void DrawSelectionScreen(Console& console, std::string_view title) {
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, title);
}

// A record number outside the file, said on a fresh screen; the prompt follows on it.
void RefuseRecordNumber(Console& console, const std::string& message) {
  DrawSelectionScreen(console, "Select Payables");
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, message);
  ShortPause(console);
  PlayCue(console, Cue::kErrorTone);
  ClearMessageLine(console);
}

// Bill k's summary, with the code it has now, and one choice for it. Only pay code changes;
// every other byte of the record goes back as it was read.
void ChooseCode(PayEditProgram& program, long k) {
  Console& console = program.console;
  DrawSelectionScreen(console, "SELECT PAYABLES");
  PayableRecord bill = program.payablesFile->Read(k);
  WriteBillHeadings(console, 6, kPayeditSelectColumns);
  WriteBillLine(console, 8, kPayeditSelectColumns, k, bill);
  CentreText(console, 20, "Select from codes below:");
  ClearMessageLine(console);
  PlayCue(console, Cue::kHighBeep);
  CentreText(console, kMessageLine, "{P}ay/{N}o pay/{A}lready paid/{D}elete/{S}kip");

  // S is no choice: nothing is stored and nothing written.
  const PayChoice* choice = ChoiceFor(WaitForKeyAmong(console, "PNADS"));
  if (choice == nullptr) return;
  bill.payCode = choice->payCode;
  ClearMessageLine(console);
  CentreText(console, kMessageLine, choice->message);
  program.payablesFile->Write(k, bill);
  program.payablesFile->Sync();
  ShortPause(console);
  PlayCue(console, choice->cue);
}

// Record numbers asked one after another until Enter alone.
void SelectionScreen(PayEditProgram& program) {
  Console& console = program.console;
  DrawSelectionScreen(console, "SELECT PAYABLES");
  for (;;) {
    WriteAt(console, kMessageLine, 3, "Enter the record number or RETURN if done: ");
    const std::string typed = ReadLine(console);
    if (typed.empty()) return;
    const long count = program.payablesFile->Count();
    // Rounded before it is compared: 2.6 selects record 3.
    const CheckedRecordNumber k =
        CheckRecordNumber(typed, count, RecordNumberRounding::kBeforeCheck);
    switch (k.check) {
      case RecordNumberCheck::kBelowFirst:
        RefuseRecordNumber(console, "LOWEST File# Available: 1");
        break;
      case RecordNumberCheck::kPastLast:
        RefuseRecordNumber(console,
                           "HIGHEST File# Available: " + FormatNumber(static_cast<double>(count)));
        break;
      case RecordNumberCheck::kInFile:
        ChooseCode(program, k.number);
        DrawSelectionScreen(console, "SELECT PAYABLES");
        break;
    }
  }
}

}  // namespace

void SelectPayables(PayEditProgram& program) {
  Console& console = program.console;
  if (program.payablesFile->Count() == 0) {
    ClearMessageLine(console);
    WriteAt(console, kMessageLine, 3, "No data in file...");
    PlayCue(console, Cue::kErrorTone);
    ShortPause(console);
    ClearMessageLine(console);
    return;
  }

  RunTaskMenu(program, {.title = "Select Payables"},
              {{"Select Payables", [&program] { SelectionScreen(program); }},
               {"Exit to previous menu", [&console] {
                  ClearScreen(console);
                  PlayCue(console, Cue::kHighBeep);
                }}});
}

}  // namespace duebook
