#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ExportCommand.h"
#include "app/ReportCommand.h"
#include "app/RestoreCommand.h"
#include "app/ImportCommand.h"
#include "app/VoidCommand.h"

namespace duebook {

// A command of the shell, "duebook NAME ARGUMENTS": it works on the data folder's files and
// starts no program. A name may be two words ("report aging"), the command's family first. It writes its result on out and its errors on err, and returns the exit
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
    {"export", kExportArguments, "a data file as CSV, or the bank's positive pay", RunExportCommand,
     kExportDetails},
    {"import", kImportArguments,
     "bills or vendors from CSV files, checked line by line, all or nothing", RunImportCommand,
     kImportDetails},
    {"checks", kChecksArguments,
     "the check ledger: every check number printed, spoiled or voided, and the numbers missing",
     RunChecksCommand, kChecksDetails},
    {"report aging", kAgingArguments,
     "the bills to pay by vendor and by days past due (not yet due, 1-30, 31-60, 61-90, "
     "over 90, no due date)",
     RunAgingReport, kAgingDetails},
    {"report due", kDueArguments,
     "the cash the coming weeks need: the bills to pay by week of their due date, with a "
     "running total",
     RunDueReport, kDueDetails},
    {"report paid", kPaidArguments,
     "each vendor's total paid by check in a year, marked at the 1099 threshold",
     RunPaidReport, kPaidDetails},
    {"restore", kRestoreArguments,
     "the backups listed, or the one named put back in place of the data files",
     RunRestoreCommand, kRestoreDetails},
    {"void", kVoidArguments,
     "a check voided in the ledger, its bill to be paid again", RunVoidCommand, kVoidDetails},
};

// The command of that name, or nullptr.
const ShellCommand* FindShellCommand(std::string_view name);

// The commands whose name starts with the family word and a blank ("report" gives "report
// aging", ...): none when family is no family of commands.
std::vector<const ShellCommand*> CommandsOfFamily(std::string_view family);

}  // namespace duebook
