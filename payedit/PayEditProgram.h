#pragma once

#include <string_view>

#include "platform/Platform.h"
#include "toolkit/TaskProgram.h"

namespace duebook {

// The payables edit program: bills shown and changed, listed, and given their pay codes.
void RunPayEdit(Platform& platform);

// Everything the edit program holds while it runs: only the payables file and the settings
// are opened, since a bill is changed from what it holds itself.
struct PayEditProgram : TaskProgram {
  explicit PayEditProgram(Platform& platform)
      : TaskProgram(platform, Program::kPayEdit, {.payables = true, .config = true}) {}
};

// The program's functions; each returns to the program's menu when it is done.

// Asks for a record number: a bill shown, and changed if the user asks; Enter alone lists
// every bill.
void EditPayable(PayEditProgram& program);
// Every bill on screen pages of 16 lines, then the end of the listing.
void ListPayables(PayEditProgram& program);
// The wait that ends a listing, also after an empty file has been refused.
void EndListing(PayEditProgram& program);
// The pay codes given to bills one at a time, from a sub-menu of their own.
void SelectPayables(PayEditProgram& program);

}  // namespace duebook
