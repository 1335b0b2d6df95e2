#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace duebook {

inline constexpr std::string_view kVoidArguments = "NUMBER --reason TEXT [--date DATE] [--reissue]";

// What the options of the void mean, for its help.
inline constexpr std::string_view kVoidDetails[] = {R"(
  --reason TEXT      why the check is void, up to 40 characters
  --date DATE        the day of the void (e.g. 2026-03-31), today by default
  --reissue          when the check's bill was registered or moved to the
                     history, add a copy of it to PAY.DAT coded P
A bill still coded X with the check's number goes back to P by itself. The
history is never rewritten: report paid leaves the voided check out instead.
)"};

// "duebook void NUMBER --reason TEXT [--date DATE] [--reissue]": the check voided in the
// ledger of directory (VoidCheck), with the data folder's lock held. What was done goes to
// out, errors to err. Returns kExitDone, kExitUsage for a wrong option, kExitFailed for a
// void refused or a file that cannot be written, kExitBusyFolder while another run holds the
// folder, and while a consolidation's journal is there, that of RefuseDuringConsolidation.
int RunVoidCommand(const std::vector<std::string>& arguments, const std::string& directory,
                   std::ostream& out, std::ostream& err);

}  // namespace duebook
