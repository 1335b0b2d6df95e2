/*
 * Asks how the next bill's vendor is named and turns the answer into an outcome for the add cycle.
 * AskForVendor empties the working bill, telephone and vendorState before it reads, so nothing of
 * the previous bill survives into this one. Enter opens the form as it is, and a code starting
 * with V goes through the lookup, where only kFound fills in vendor fields. A listing, a refused
 * code or a miss restarts the cycle.
 */
#include <string>
#include <string_view>

#include "datafiles/TextFields.h"
#include "datafiles/VendorFields.h"
#include "payadd/PayAddPresets.h"
#include "payadd/PayAddProgram.h"
#include "toolkit/Console.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorListing.h"
#include "toolkit/VendorLookup.h"

namespace duebook {
namespace {

void ListVendors(PayAddProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, "Select: [A]lpha or [N]umeric Listing:");
  const VendorSort sort =
      WaitForKeyAmong(console, "AN") == "A" ? VendorSort::kAlpha : VendorSort::kNumeric;
  VendorListing(console, kPayaddListing, *program.vendorFile, *program.configFile, sort);
}

void RefuseVendorCode(Console& console) {
  ClearMessageLine(console);
  PlayCue(console, Cue::kErrorTone);
  CentreText(console, kMessageLine, "Please enter Vendor# using this format: [Vnnnn]");
  ShortPause(console);
  ShortPause(console);
}

// The confirmed vendor's fields go into the bill; the rest of the bill stays empty.
void TakeVendor(PayAddProgram& program, const VendorRecord& vendor) {
  CopyVendorIntoBill(vendor, program.working);
  program.telephone = vendor.telephone;
}

VendorPromptOutcome LookUpVendor(PayAddProgram& program, const std::string& code, bool colourOn) {
  Console& console = program.console;
  VendorLookupState& lookup = program.lookup;
  // The leading V is cut off before the number is read, so V12 and V0012 both look for vendor 12.
  // The cut needs a code of at least one character, which AskForVendor has checked.
  lookup.targetNumber = NumericValue(std::string_view(code).substr(1));
  lookup.typedCode = code;
  const VendorLookupResult result = VendorLookup(console, *program.vendorFile, colourOn, lookup);
  ClearScreen(console);
  // Decided from this lookup's result alone: the lookup leaves a "found" of an earlier
  // cycle in its flag.
  switch (result) {
    case VendorLookupResult::kFound:
      TakeVendor(program, lookup.vendor);
      program.vendorState = VendorState::kFound;
      return VendorPromptOutcome::kOpenForm;
    case VendorLookupResult::kEmptyFile:
      // The typed code is not carried over: the bill is still empty, so the user enters the vendor
      // number on the form.
      program.vendorState = VendorState::kNotFound;
      return VendorPromptOutcome::kOpenForm;
    case VendorLookupResult::kNotFound:
      break;
  }
  return VendorPromptOutcome::kRestartCycle;
}

}  // namespace

VendorPromptOutcome AskForVendor(PayAddProgram& program, bool colourOn) {
  Console& console = program.console;
  CentreText(console, kMessageLine,
             "{Enter Vendor#[Vnnnn]} {[C/R] (new)} {[?] to list} {[EXIT] to Quit}");
  PlayCue(console, Cue::kHighBeep);
  program.working = PayableRecord{};
  program.telephone.clear();
  program.vendorState = VendorState::kNotFound;

  const std::string code = UpperCase(ReadLine(console));
  if (code == "EXIT") return VendorPromptOutcome::kExit;
  // This test must come before code.front() below, which is undefined on an empty string.
  if (code.empty()) {
    ClearScreen(console);
    return VendorPromptOutcome::kOpenForm;
  }
  if (code == "?") {
    ListVendors(program);
    return VendorPromptOutcome::kRestartCycle;
  }
  if (code.front() != 'V') {
    RefuseVendorCode(console);
    return VendorPromptOutcome::kRestartCycle;
  }
  return LookUpVendor(program, code, colourOn);
}

}  // namespace duebook
