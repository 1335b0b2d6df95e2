#pragma once

namespace duebook {

// The exit statuses of the binary, as the man page lists them. An end request adds its
// signal's number to 128, as the shell does.
enum ExitStatus : int {
  kExitDone = 0,
  kExitFailed = 1,          // a command failed, or the data folder cannot be used
  kExitUsage = 2,           // a wrong word on the command line, or a setting that cannot be used
  kExitInternalError = 70,  // the system could not run (a terminal it cannot use, ...)
  kExitBusyFolder = 75,     // another run works in the data folder
};

}  // namespace duebook
