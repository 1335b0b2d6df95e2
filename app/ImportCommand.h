#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace duebook {

// The words of "duebook import", as the usage shows them.
inline constexpr std::string_view kImportArguments =
    "[--dry-run] [--allow-duplicates] bills|vendors FILE.csv [bills|vendors FILE.csv]";

// What "duebook import --help" says after the summary.
inline constexpr std::string_view kImportDetails[] = {R"(
Each FILE (- for standard input) is CSV whose first row names its columns as duebook export
writes them, in any order; vendorNumber is needed, and for bills amountDue; the columns
left out are stored blank. Every value is checked as the forms take it: UTF-8 text of code
page 437 characters, no wider than its field (never cut); amounts as plain numbers such as
1250.00 (1,250.00 would be read as 1.00); dates as MM/DD/YY; pay codes P, N, X, Z, D or
none; vendor numbers such as V0012. A bill's vendor must be in VEND.DAT or among the vendors
of the same import (duebook import vendors V.csv bills B.csv); a new vendor's number must
not be there yet. A bill of a vendor and invoice number that PAY.DAT has, that CHECKHST.DAT
has (paid already), or that an earlier line has, is refused, unless --allow-duplicates.

Every problem of every line is shown, and then nothing is written (status 1). Otherwise the
files to change are copied into backups/ (named ..._import), and each new file is written
aside and renamed over the old one, so that a power loss leaves the old file or the new one,
whole. It prints the records added, their record numbers and the sum of the amounts due.
While a program works in the data folder the import is refused (status 75).

  --dry-run           check, and show what would be added; nothing is written
  --allow-duplicates  add the bills of an invoice that is there already

)"};

// "duebook import": the bills or vendors of CSV files into the data files of directory, all or
// nothing (RecordImport.h), in, when a file is "-", standard input. Returns the exit status:
// kExitDone, kExitFailed when a line has problems or a file cannot be read or written,
// kExitUsage for arguments it does not take, kExitBusyFolder while a run of the programs holds
// the folder.
int RunImport(const std::vector<std::string>& arguments, const std::string& directory,
              std::istream& in, std::ostream& out, std::ostream& err);

// The same on the process's standard input, for the table of commands.
int RunImportCommand(const std::vector<std::string>& arguments, const std::string& directory,
                     std::ostream& out, std::ostream& err);

}  // namespace duebook
