#pragma once

#include <string_view>

#include "platform/Launcher.h"
#include "toolkit/Program.h"

namespace duebook {

// Registers every program of the system under its name (NameOf), each with its first step.
void RegisterPrograms(ProgramRegistry& registry);

// What the program is for, in a few words, as the help lists it.
std::string_view SummaryOf(Program program);

}  // namespace duebook
