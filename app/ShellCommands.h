#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ExportCommand.h"
#include "app/RestoreCommand.h"

namespace duebook {

// A command of the shell, "duebook NAME ARGUMENTS": it works on the data folder's files and
// starts no program. It writes its result on out and its errors on err, and returns the exit
// status.
struct ShellCommand {
  using Run = int (*)(const std::vector<std::string>& arguments, const std::string& dataFolder,
                      std::ostream& out, std::ostream& err);
  std::string_view name;
  std::string_view arguments;  // as the usage shows them
  std::string_view summary;
  Run run;
};

inline constexpr ShellCommand kShellCommands[] = {
    {"export", kExportArguments, "a data file as CSV on standard output, for a spreadsheet",
     RunExportCommand},
    {"restore", kRestoreArguments,
     "the backups listed, or the one named put back in place of the data files",
     RunRestoreCommand},
};

// The command of that name, or nullptr.
const ShellCommand* FindShellCommand(std::string_view name);

}  // namespace duebook
