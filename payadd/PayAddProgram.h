#pragma once

#include <string>

#include "datafiles/Records.h"
#include "payadd/PayAddPresets.h"
#include "platform/Platform.h"
#include "toolkit/TaskProgram.h"
#include "toolkit/VendorLookupState.h"

namespace duebook {

// The payables entry program: new bills typed in, vendors taken from or added to the vendor
// file.
void RunPayAdd(Platform& platform);

// Where the vendor of the bill being entered comes from. It belongs to one add cycle: each
// cycle decides it afresh from the way its vendor was named, never from an earlier cycle.
enum class VendorState {
  kNotFound,   // typed in on the form: a new vendor
  kFound,      // taken from the vendor file and confirmed; never written to it again
  kAddVendor,  // a new vendor the user asked to add to the vendor file
};

// Everything the entry program holds while it runs. A return to its menu keeps it.
struct PayAddProgram : TaskProgram {
  explicit PayAddProgram(Platform& platform)
      : TaskProgram(platform, Program::kPayAdd,
                    {.payables = true, .vendors = true, .history = true, .config = true}) {}

  // The bill of the current cycle and the new vendor's telephone number.
  PayableRecord working;
  std::string telephone;
  VendorState vendorState = VendorState::kNotFound;
  VendorLookupState lookup{kPayaddLookup};
};

// What the vendor prompt leads to.
enum class VendorPromptOutcome {
  kOpenForm,      // on to the form: working and vendorState are set for it
  kRestartCycle,  // a listing, a refused code or a vendor not found: the cycle starts over
  kExit,          // EXIT: back to the program's menu
};

// The add cycles, one bill each, until the user leaves them for the program's menu.
void RunAddCycles(PayAddProgram& program);

// Asks how the bill's vendor is named, on the cycle's screen, and acts on the answer; colourOn
// is the colour setting the cycle's screen was drawn with.
VendorPromptOutcome AskForVendor(PayAddProgram& program, bool colourOn);

// For a bill whose vendor was not taken from the vendor file: asks whether the vendor is to be
// added to the vendor file and sets vendorState from the answer.
void AskToAddVendor(PayAddProgram& program);

// Asks for the new vendor's telephone number until it fits, then appends the vendor made from
// the working bill to the vendor file.
void AddNewVendor(PayAddProgram& program);

}  // namespace duebook
