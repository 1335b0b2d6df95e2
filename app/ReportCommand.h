#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace duebook {

// The arguments of the three reports, as the usage shows them.
inline constexpr std::string_view kAgingArguments =
    "[--as-of DATE] [--detail] [--csv | --pdf FILE] [--wait]";
inline constexpr std::string_view kDueArguments =
    "[--weeks N] [--from DATE] [--csv | --pdf FILE] [--wait]";
inline constexpr std::string_view kPaidArguments =
    "--year YYYY [--threshold AMOUNT] [--csv | --pdf FILE] [--wait]";
inline constexpr std::string_view kChecksArguments =
    "[--from DATE] [--to DATE] [--csv | --pdf FILE] [--wait]";

// The options every report takes, below its own in its help.
#define DUEBOOK_REPORT_OUTPUT_OPTIONS                                                        \
  "  --csv              CSV on standard output instead of the text table\n"                  \
  "  --pdf FILE         a PDF of US letter pages in FILE instead\n"                          \
  "  --wait             wait while a consolidation's journal is in the data folder,\n"       \
  "                     at most 10 minutes, instead of ending at once\n"

// What the options of each report mean, for its help.
inline constexpr std::string_view kAgingOptions =
    "  --as-of DATE       age the bills on DATE (e.g. 2026-03-31), today by default\n"
    "  --detail           each bill under its vendor, with its days past due\n"
    DUEBOOK_REPORT_OUTPUT_OPTIONS;
inline constexpr std::string_view kDueOptions =
    "  --weeks N          the weeks between overdue and later: 1 to 104, 8 by default\n"
    "  --from DATE        the first day of week 1 (e.g. 2026-03-31), today by default\n"
    DUEBOOK_REPORT_OUTPUT_OPTIONS;
inline constexpr std::string_view kPaidOptions =
    "  --year YYYY        the payments whose date paid falls in that calendar year\n"
    "  --threshold AMOUNT mark the vendors paid at least AMOUNT (600.00 up to 2025,\n"
    "                     2000.00 from 2026: the 1099-NEC reporting threshold)\n"
    DUEBOOK_REPORT_OUTPUT_OPTIONS;
inline constexpr std::string_view kChecksOptions =
    "  --from DATE        the records dated DATE (e.g. 2026-03-01) or later\n"
    "  --to DATE          the records dated DATE or earlier\n"
    DUEBOOK_REPORT_OUTPUT_OPTIONS;
#undef DUEBOOK_REPORT_OUTPUT_OPTIONS

// The same as the lines a command's help shows below its summary.
inline constexpr std::string_view kAgingDetails[] = {"\n", kAgingOptions, "\n"};
inline constexpr std::string_view kDueDetails[] = {"\n", kDueOptions, "\n"};
inline constexpr std::string_view kPaidDetails[] = {"\n", kPaidOptions, "\n"};
inline constexpr std::string_view kChecksDetails[] = {"\n", kChecksOptions, "\n"};

// "duebook report aging|due|paid ...": the report of the data files in directory as a text
// table on out, CSV on out or a PDF file. The files are only read, so a report runs beside a
// program that holds the folder. Errors go to err; returns the exit status: kExitDone,
// kExitUsage for a wrong option or value, kExitFailed when a file is missing or cannot be read
// or written; while a file consolidation's journal is there, that of RefuseDuringConsolidation.
int RunAgingReport(const std::vector<std::string>& arguments, const std::string& directory,
                   std::ostream& out, std::ostream& err);
int RunDueReport(const std::vector<std::string>& arguments, const std::string& directory,
                 std::ostream& out, std::ostream& err);
int RunPaidReport(const std::vector<std::string>& arguments, const std::string& directory,
                  std::ostream& out, std::ostream& err);

// "duebook checks ...": the check ledger as a list, read and written as a report is, with the
// numbers missing between the period's first and last check and those printed twice named
// after it.
int RunChecksCommand(const std::vector<std::string>& arguments, const std::string& directory,
                     std::ostream& out, std::ostream& err);

}  // namespace duebook
