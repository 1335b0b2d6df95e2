#pragma once

#include "platform/Launcher.h"

namespace duebook {

// The names of the nine programs of the system.
inline constexpr const char* kProgramNames[] = {"mainmenu", "paylist",  "histfile",
                                                "vendfile", "checkrun", "payedit",
                                                "payadd",   "guide1",   "guide2"};

// Registers every program that is built. A name that is not registered yet ends, like a
// missing program file, in the error trap of the program that starts it.
void RegisterPrograms(ProgramRegistry& registry);

}  // namespace duebook
