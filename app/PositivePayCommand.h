#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace duebook {

// The form of "duebook export positive-pay" and what it does, as the help shows them.
inline constexpr std::string_view kPositivePayForm =
    "export positive-pay --account NUMBER [--from DATE] [--to DATE]\n"
    "           [--format csv|issue-csv|fixed] [--allow-duplicates]\n"
    "           [--include-spoiled] [--wait]\n";
inline constexpr std::string_view kPositivePayDetails =
    R"(    The checks issued from --from to --to, both days included (DATE as
    YYYY-MM-DD or MM/DD/YY), from CHECKHST.DAT and the bills coded X or Z in PAY.DAT,
    each check once, as the bank account's positive-pay file on standard output:
      csv        a header, then account,check number,YYYY-MM-DD,amount,payee,I
      issue-csv  I,account,check number,MMDDYY,amount,payee, no header
      fixed      80-column records and a trailer of the count and the total in cents
    then the checks voided in the period (duebook void): status V in csv, V for I
    in issue-csv, V in column 37 and the void's MMDDYY after the payee in fixed;
    --include-spoiled adds the spoiled checks of the period as voids.
    A check number twice in the period, or a check without a number, a date or an
    amount above 0.00, is listed on standard error and nothing is written;
    --allow-duplicates writes the numbers twice and leaves the others out. The payee is
    plain ASCII: accented letters as their base letter, anything else "?". While a
    consolidation is under way it refuses, or with --wait waits (at most 10 minutes).
)";

// The usage printed after a wrong option: the form and what NUMBER and DATE are.
std::string PositivePayUsage();

// "duebook export positive-pay OPTIONS": the checks issued in the period, from CHECKHST.DAT and
// the paid bills still in PAY.DAT of directory, as the positive-pay file of the bank account
// on out. Only reads the files, after the consolidation check (RefuseDuringConsolidation, with
// pause between its looks). Checks that a bank cannot take as they are (a number twice, no
// number, no amount, no date) are listed on err and nothing is written, unless
// --allow-duplicates writes the file with the numbers twice and without the others. Returns
// the exit status; a wrong option, account or date is kExitUsage. The checks voided in the
// period in CHECKLOG.DAT follow as void records, and with --include-spoiled the spoiled ones.
int RunPositivePayExport(const std::vector<std::string>& options, const std::string& directory,
                         std::ostream& out, std::ostream& err,
                         const std::function<void()>& pause = {});

}  // namespace duebook
