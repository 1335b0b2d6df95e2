/*
 * Handles a vendor not found on file: one step asks whether to add it and records the answer in
 * vendorState, the other asks for the telephone number and appends the vendor. The vendor is built
 * from the working bill, so that record must still be filled when AddNewVendor runs.
 */
#include <cstddef>
#include <string>

#include "datafiles/VendorFields.h"
#include "payadd/PayAddPresets.h"
#include "payadd/PayAddProgram.h"
#include "toolkit/Console.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// The most characters the vendor file keeps of a telephone number.
constexpr std::size_t kTelephoneWidth = 21;

std::string AskTelephone(Console& console) {
  for (;;) {
    ClearMessageLine(console);
    WriteAt(console, kMessageLine, 3, "VENDOR TELEPHONE#:                      <");
    // Written last so that typing starts right behind it.
    WriteAt(console, kMessageLine, 23, ">");
    std::string telephone = ReadLine(console);
    // 21 characters are accepted; 22 clear the screen, show the message and ask again.
    if (telephone.size() <= kTelephoneWidth) return telephone;
    ClearScreen(console);
    DrawStandardFrame(console, false);
    CentreText(console, 3, kPayaddForm.title);
    WriteAt(console, kMessageLine, 3, "Entry Too Long!");
    PlayCue(console, Cue::kErrorTone);
    ShortPause(console);
  }
}

}  // namespace

void AskToAddVendor(PayAddProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, "Add VENDOR DATA to Vendor File(y/n)->");
  program.vendorState =
      WaitYesNo(console) == "Y" ? VendorState::kAddVendor : VendorState::kNotFound;
}

void AddNewVendor(PayAddProgram& program) {
  program.telephone = AskTelephone(program.console);
  program.vendorFile->Append(VendorOfBill(program.working, program.telephone));
  program.vendorFile->Sync();
}

}  // namespace duebook
