#pragma once

#include "platform/Launcher.h"
#include "toolkit/ProgramSettings.h"

namespace duebook {

// Registers every program that is built. A name that is not registered yet ends, like a
// missing program file, in the error trap of the program that starts it.
void RegisterPrograms(ProgramRegistry& registry);

}  // namespace duebook
