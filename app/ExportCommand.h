#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/PositivePayCommand.h"

namespace duebook {

// The words that name what is exported, as the usage shows them.
inline constexpr std::string_view kExportArguments = "bills|vendors|history|positive-pay";
inline constexpr std::string_view kPositivePay = "positive-pay";

// The forms of "duebook export" with what each does, for its help.
inline constexpr std::string_view kExportDetails[] = {
    R"(
export bills|vendors|history
    PAY.DAT, VEND.DAT or CHECKHST.DAT as CSV on standard output, for a spreadsheet.
)",
    kPositivePayForm, kPositivePayDetails};

// "duebook export bills|vendors|history": the data file of directory as CSV on out, for a
// spreadsheet. The file is opened for reading only, and nothing is created or written in
// the directory; a file that is not there is an error on err. Returns the exit status:
// kExitDone, kExitFailed when the file cannot be read, kExitUsage when the arguments name no
// file. "duebook export positive-pay OPTIONS" is RunPositivePayExport.
int RunExportCommand(const std::vector<std::string>& arguments, const std::string& directory,
                     std::ostream& out, std::ostream& err);

}  // namespace duebook
