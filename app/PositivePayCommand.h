#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace duebook {

// The form of "duebook export positive-pay", as its usage shows it.
std::string PositivePayUsage();

// "duebook export positive-pay OPTIONS": the checks issued in the period, from CHECKHST.DAT and
// the paid bills still in PAY.DAT of directory, as the positive-pay file of the bank account
// on out. Only reads the files, after the consolidation check (RefuseDuringConsolidation, with
// pause between its looks). Checks that a bank cannot take as they are (a number twice, no
// number, no amount, no date) are listed on err and nothing is written, unless
// --allow-duplicates writes the file with the numbers twice and without the others. Returns
// the exit status; a wrong option, account or date is kExitUsage.
int RunPositivePayExport(const std::vector<std::string>& options, const std::string& directory,
                         std::ostream& out, std::ostream& err,
                         const std::function<void()>& pause = {});

}  // namespace duebook
