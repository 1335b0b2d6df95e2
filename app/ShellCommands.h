#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ExportCommand.h"
#include "app/ImportCommand.h"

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
  // What the command's own help adds after its summary: its forms and options, lines of text.
  std::span<const std::string_view> details = {};
};

inline constexpr ShellCommand kShellCommands[] = {
    {"export", kExportArguments, "a data file as CSV on standard output, for a spreadsheet",
     RunExportCommand, {}},
    {"import", kImportArguments,
     "bills or vendors from CSV files, checked line by line, all or nothing", RunImportCommand,
     kImportDetails},
};

// The command of that name, or nullptr.
const ShellCommand* FindShellCommand(std::string_view name);

}  // namespace duebook
