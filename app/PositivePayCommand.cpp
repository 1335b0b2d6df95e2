/*
 * Turns the words of an export command into a list of issued checks for a bank, written to one
 * stream while complaints and notes go to another. The words are first read into an options
 * struct, and a wrong one is thrown as an exception that ends in the usage text and the usage exit
 * status. The data folder is then checked for a consolidation, the payables, history and check log
 * are read, and the checks of the period are gathered with the voids. Output starts only after the
 * refusals have been passed, so a refused export leaves the output stream empty.
 */
#include "app/PositivePayCommand.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/ConsolidationCheck.h"
#include "app/ExitStatus.h"
#include "app/IssuedChecks.h"
#include "app/PositivePayFormats.h"
#include "datafiles/FileNames.h"
#include "datafiles/Money.h"

namespace duebook {
namespace {

constexpr std::string_view kCommand = "export positive-pay";
// US bank account numbers have at most 17 digits.
constexpr std::size_t kAccountDigits = 17;

struct PositivePayOptions {
  // Empty means not given: AccountOption refuses an empty value, so ReadOptions can test for
  // emptiness once the loop is done.
  std::string account;
  CheckPeriod period;
  PositivePayFormat format = PositivePayFormat::kCsv;
  bool allowDuplicates = false;
  bool includeSpoiled = false;
  ConsolidationWait wait = ConsolidationWait::kRefuse;
};

// A wrong option; what() says which and why.
class BadOption : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gives an option's value from either form, "--to=X" or "--to X". In the second form it moves the
// caller's index onto the value, so the loop in ReadOptions doesn't read that word as an option.
// The next word is taken whatever it looks like, even if it begins with "--".
std::string TakeValue(const std::vector<std::string>& options, std::size_t& at,
                      std::string_view name, std::optional<std::string_view> joined) {
  if (joined) return std::string(*joined);
  if (at + 1 >= options.size()) throw BadOption(std::string(name) + " needs a value");
  return options[++at];
}

long DayOption(std::string_view name, const std::string& value) {
  const std::optional<long> day = TypedDay(value);
  if (!day) {
    throw BadOption(std::string(name) + " " + value +
                    " is not a date as " + std::string(kTypedDayForms));
  }
  return *day;
}

PositivePayFormat FormatOption(const std::string& value) {
  if (value == "csv") return PositivePayFormat::kCsv;
  if (value == "issue-csv") return PositivePayFormat::kIssueCsv;
  if (value == "fixed") return PositivePayFormat::kFixed;
  throw BadOption("no format " + value + " (csv, issue-csv or fixed)");
}

// The number stays text, so leading zeros survive and 17 digits need no integer type.
std::string AccountOption(const std::string& value) {
  const bool digits = !value.empty() && std::all_of(value.begin(), value.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || value.size() > kAccountDigits) {
    throw BadOption("the account " + value + " is not a bank account number of 1 to 17 digits");
  }
  return value;
}

PositivePayOptions ReadOptions(const std::vector<std::string>& options) {
  PositivePayOptions read;
  std::vector<std::string> given;
  for (std::size_t at = 0; at < options.size(); ++at) {
    std::string_view name = options[at];
    std::optional<std::string_view> joined;
    // Only words that begin with "--" are split, and at the first equals sign: "--from=04/01/90"
    // becomes the name "--from" and the value "04/01/90". Any other word keeps its equals sign and
    // is reported whole as unknown.
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
      joined = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    // The name is compared after the split, so "--to=X --to Y" counts as given twice too.
    if (std::find(given.begin(), given.end(), name) != given.end()) {
      throw BadOption(std::string(name) + " is given twice");
    }
    given.emplace_back(name);
    const bool flag =
        name == "--allow-duplicates" || name == "--wait" || name == "--include-spoiled";
    // Without this check "--wait=no" would turn waiting on, since the branches for flags never
    // look at the joined value.
    if (flag && joined) throw BadOption(std::string(name) + " takes no value");
    if (name == "--account") {
      read.account = AccountOption(TakeValue(options, at, name, joined));
    } else if (name == "--from") {
      read.period.firstDay = DayOption(name, TakeValue(options, at, name, joined));
    } else if (name == "--to") {
      read.period.lastDay = DayOption(name, TakeValue(options, at, name, joined));
    } else if (name == "--format") {
      read.format = FormatOption(TakeValue(options, at, name, joined));
    } else if (name == "--allow-duplicates") {
      read.allowDuplicates = true;
    } else if (name == "--include-spoiled") {
      read.includeSpoiled = true;
    } else if (name == "--wait") {
      read.wait = ConsolidationWait::kWait;
    } else {
      throw BadOption(std::string(name.starts_with('-') ? "no option " : "no word ") +
                      std::string(name));
    }
  }
  // These checks stand after the loop because options may come in any order: "--format fixed" can
  // precede or follow the account it limits.
  if (read.account.empty()) throw BadOption("--account is needed");
  if (read.format == PositivePayFormat::kFixed && read.account.size() > kFixedNumberDigits) {
    throw BadOption("the fixed format holds an account of at most 10 digits");
  }
  // Either end may be left out, and then there is nothing to compare. Equal days pass and give a
  // period of one day.
  if (read.period.firstDay && read.period.lastDay && *read.period.firstDay > *read.period.lastDay) {
    throw BadOption("--from is after --to");
  }
  return read;
}

std::string ProblemText(CheckProblem problem, const IssuedCheck& check) {
  switch (problem) {
    case CheckProblem::kNoDate:
      return "date paid \"" + check.issuedText + "\" is not a date";
    case CheckProblem::kNoNumber:
      return "check number \"" + check.numberText + "\" is not a number";
    case CheckProblem::kNoAmount:
      return "amount " + PlainAmountText(check.amount) + " is not above 0.00";
    // Leaves the switch for the return below it, which also gives the function a result for a
    // value outside the enumeration.
    case CheckProblem::kNumberTwice:
      break;
  }
  return "check number " + std::to_string(check.number) + " is in the period more than once";
}

// One line per check, made whole before it goes to the error stream, which writes at once
// whatever it is given.
std::string RefusedList(const std::vector<RefusedCheck>& refused) {
  std::string list;
  for (const RefusedCheck& each : refused) {
    const IssuedCheck& check = each.check;
    list += "  " + std::string(check.file) + " record " + std::to_string(check.record) + ": " +
            ProblemText(each.problem, check) + " (check \"" + check.numberText + "\", " +
            check.issuedText + ", " + PlainAmountText(check.amount) + ", " + check.payee + ")\n";
  }
  return list;
}

std::string Checks(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " check" : " checks");
}

}  // namespace

std::string PositivePayUsage() {
  return "usage: duebook " + std::string(kPositivePayForm) +
         "  NUMBER: the bank account's digits; DATE: YYYY-MM-DD or MM/DD/YY\n";
}

// Returns the process exit status. The order of the steps matters: options are settled before the
// folder is touched, and the consolidation check comes before the files are opened, so that they
// aren't read in the middle of one.
int RunPositivePayExport(const std::vector<std::string>& options, const std::string& directory,
                         std::ostream& out, std::ostream& err, const std::function<void()>& pause) {
  PositivePayOptions chosen;
  try {
    chosen = ReadOptions(options);
  } catch (const BadOption& bad) {
    err << "duebook " << kCommand << ": " << bad.what() << "\n" << PositivePayUsage();
    return kExitUsage;
  }
  // A value here is the exit status to end with; an empty optional lets the export go on.
  if (const std::optional<int> refused =
          RefuseDuringConsolidation(kCommand, directory, chosen.wait, err, pause)) {
    return *refused;
  }
  // Input streams open the files read-only and never create them.
  std::ifstream payables(directory + "/" + filenames::kPayables, std::ios::binary);
  std::ifstream history(directory + "/" + filenames::kHistory, std::ios::binary);
  for (const auto& [stream, name] :
       {std::pair{&payables, filenames::kPayables}, std::pair{&history, filenames::kHistory}}) {
    if (!*stream) {
      err << "duebook " << kCommand << ": cannot read " << name << " in the data folder "
          << directory << "\n";
      return kExitFailed;
    }
  }
  const PeriodChecks found = ChecksInPeriod(payables, history, chosen.period);
  // A folder whose check run never printed has no ledger, and so no voids.
  std::ifstream ledger(directory + "/" + filenames::kCheckLog, std::ios::binary);
  // A stream that failed to open tests false, which gives an empty list of voids instead of an
  // error.
  const std::vector<IssuedCheck> voids =
      ledger ? VoidsInPeriod(ledger, chosen.period, chosen.includeSpoiled)
             : std::vector<IssuedCheck>{};
  // Tests bad() and not fail(), because reading to the end of a file also sets the fail bit, as
  // does the failed opening of an absent ledger. Neither of those is a read error.
  if (payables.bad() || history.bad() || ledger.bad()) {
    err << "duebook " << kCommand << ": reading the data files failed\n";
    return kExitFailed;
  }
  // Checks and voids are joined only for the format's limits, which both must meet.
  // PositivePayFile gets them as separate lists.
  std::vector<IssuedCheck> written = found.checks;
  written.insert(written.end(), voids.begin(), voids.end());
  // This comes before the refused checks are looked at, so --allow-duplicates can't get past a
  // format limit.
  if (const std::string broken = FormatLimitBroken(chosen.format, written); !broken.empty()) {
    err << "duebook " << kCommand << ": " << broken << "; nothing was written\n";
    return kExitFailed;
  }
  // One refused check stops the whole export unless --allow-duplicates is given; with it, the same
  // list is printed after the file as a note and the status can still be success.
  if (!found.refused.empty() && !chosen.allowDuplicates) {
    err << "duebook " << kCommand << ": " << Checks(found.refused.size())
        << " cannot go to the bank as they are, so nothing was written:\n"
        << RefusedList(found.refused)
        << "Correct them with payedit or histfile, or give --allow-duplicates to write the "
           "numbers that occur twice and leave the others out.\n";
    return kExitFailed;
  }
  out << PositivePayFile(chosen.format, chosen.account, found.checks, voids);
  if (!found.refused.empty()) {
    err << "duebook " << kCommand
        << ": written with --allow-duplicates; the numbers twice are "
           "in the file, the other checks below are not:\n"
        << RefusedList(found.refused);
  }
  // Only a note: these bills don't change the exit status.
  if (found.paidWithoutCheck > 0) {
    err << "duebook " << kCommand << ": " << found.paidWithoutCheck
        << " paid bill(s) with neither a check number nor a date paid, paid otherwise than by "
           "check, are not in the file\n";
  }
  // Flushing first brings out a failure of buffered output, such as a full disk, while it can
  // still change the status returned.
  out.flush();
  return out ? kExitDone : kExitFailed;
}

}  // namespace duebook
