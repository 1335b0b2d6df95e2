#pragma once

#include "toolkit/Program.h"

namespace duebook {

// Runs the system on the terminal in the current folder, from program until the system ends, and returns the exit status: the lock of the one run in the
// folder first (kExitBusyFolder when another run holds it), the print settings of the
// environment read before the terminal is taken (kExitUsage for one that cannot be used), and
// kExitInternalError, with the terminal given back, when the system cannot run.
int RunProgramInCurrentFolder(Program program);

}  // namespace duebook
