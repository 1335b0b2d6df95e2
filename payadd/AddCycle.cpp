/*
 * Runs the cycle of adding payables: ask for the vendor, run the entry form, write the bill, ask
 * for another record. The steps share the program's working record and vendor state, which the
 * vendor prompt, the form and the write pass on to one another. Leaving at the vendor prompt or in
 * the form skips the write, so a bill reaches the payables file only from an accepted form.
 */
#include <vector>

#include "datafiles/NumberFormat.h"
#include "payadd/PayAddPresets.h"
#include "payadd/PayAddProgram.h"
#include "toolkit/Console.h"
#include "toolkit/PayablesForm.h"
#include "toolkit/Prompts.h"
#include "toolkit/RecordForm.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// What one cycle leads to.
enum class CycleEnd { kNextCycle, kMenu };

// The bill as accepted on the form, written once; a new vendor is added when the user asks.
void WriteBill(PayAddProgram& program, const std::vector<FormField>& fields) {
  StorePayablesFormFields(fields, program.working);
  // Asked before the append but acted on after the bill's Sync, so the telephone question in
  // AddNewVendor waits with the bill already written.
  if (program.vendorState != VendorState::kFound) AskToAddVendor(program);
  program.payablesFile->Append(program.working);
  program.payablesFile->Sync();
  if (program.vendorState == VendorState::kAddVendor) AddNewVendor(program);
}

bool AnotherRecordWanted(PayAddProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  // Cleared once the bill and any new vendor are written, since AddNewVendor still reads both.
  program.working = PayableRecord{};
  program.telephone.clear();
  WriteAt(console, kMessageLine, 3, "Add another record (y/n)->");
  if (WaitYesNo(console) == "Y") return true;
  ClearScreen(console);
  return false;
}

CycleEnd RunAddCycle(PayAddProgram& program) {
  Console& console = program.console;
  for (;;) {
    const bool colourOn = program.ReadConfig().ColourOn();
    DrawFramedScreen(console, kPayaddScreenColours, colourOn, "ADD PAYABLES TO DATAFILE");
    const long recordNumber = program.payablesFile->Count() + 1;
    WriteAt(console, 1, 3, "Adding Record# " + FormatNumber(static_cast<double>(recordNumber)));

    const VendorPromptOutcome named = AskForVendor(program, colourOn);
    if (named == VendorPromptOutcome::kExit) return CycleEnd::kMenu;
    if (named == VendorPromptOutcome::kRestartCycle) continue;

    std::vector<FormField> fields =
        PayablesEntryFields(program.working, program.vendorState == VendorState::kFound);
    RecordForm form(console, kPayaddForm, fields, static_cast<int>(recordNumber));
    const FormResult result = form.Run();
    switch (result.outcome) {
      case FormOutcome::kBackOut:
        // Restarts the for loop, not the switch: the screen is redrawn and the vendor asked again.
        continue;
      case FormOutcome::kExit:
      case FormOutcome::kModifyDeclined:
        return CycleEnd::kMenu;
      case FormOutcome::kAccept:
        break;
    }
    WriteBill(program, fields);
    if (!result.modifyPassMade) ShortPause(console);
    return AnotherRecordWanted(program) ? CycleEnd::kNextCycle : CycleEnd::kMenu;
  }
}

}  // namespace

void RunAddCycles(PayAddProgram& program) {
  while (RunAddCycle(program) == CycleEnd::kNextCycle) {
  }
}

}  // namespace duebook
