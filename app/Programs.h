#pragma once

#include "platform/Launcher.h"
#include "toolkit/Program.h"

namespace duebook {

// Registers every program of the system under its name (NameOf), each with its first step.
void RegisterPrograms(ProgramRegistry& registry);

}  // namespace duebook
