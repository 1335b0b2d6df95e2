#pragma once

#include <functional>

#include "platform/PlatformError.h"

namespace duebook {

class Console;

// Shows the program's form of the error screen for error (ProgramSettings::errorTrap) and
// waits as that form does. location is where the failure happened, for the form that shows it.
void ShowErrorTrap(Console& console, const PlatformError& error, int location = 0);

// Runs a program's body under its error trap: a PlatformError leaves the current step for
// good, is shown, and ends the system. Starting another program passes through untouched.
void RunWithErrorTrap(Console& console, const std::function<void()>& body);

}  // namespace duebook
