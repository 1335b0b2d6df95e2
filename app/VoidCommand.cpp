/*
 * Turns the words after "duebook void" into a request, voids the check in the data folder and
 * reports the result. The arguments are read first, so a usage error ends the run before the
 * journal or the lock is looked at. VoidCheck then works while the lock object is in scope.
 * Failures arrive as exceptions, and their type decides the exit status and whether the usage line
 * is printed.
 */
#include "app/VoidCommand.h"

#include <optional>
#include <stdexcept>

#include "app/ConsolidationCheck.h"
#include "app/ExitStatus.h"
#include "datafiles/CheckVoid.h"
#include "datafiles/FileNames.h"
#include "datafiles/StoredDate.h"
#include "platform/PlatformError.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"

namespace duebook {
namespace {

// A type of its own lets RunVoidCommand print the usage line and return kExitUsage for a wrong
// argument, apart from a void that is refused.
class VoidUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::size_t kReasonWidth = 40;

// The request of the arguments; the day is today unless --date gives one.
VoidRequest ReadRequest(const std::vector<std::string>& arguments, Clock& clock) {
  VoidRequest request;
  std::optional<std::string> date, reason;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    // A word is split at its first "=" when it starts with "--", so --reason=a=b gives the value
    // "a=b", while a plain word keeps its "=".
    if (const std::size_t equals = name.find('=');
        name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (name == "--reissue" && !value) {
      request.reissue = true;
    } else if (name == "--reason" || name == "--date") {
      // Without "=", the next word becomes the value and the loop moves past it. When an option is
      // repeated, its last value counts.
      if (!value && i + 1 < arguments.size()) value = arguments[++i];
      if (!value || value->empty()) throw VoidUsageError(name + " needs a value");
      (name == "--reason" ? reason : date) = *value;
    } else if (!name.starts_with("-") && request.number.empty()) {
      request.number = name;
    } else {
      // --reissue=yes ends here too, since --reissue is matched above only without a value.
      throw VoidUsageError(name.starts_with("-") ? "no option " + name : "unknown word " + name);
    }
  }
  if (request.number.empty()) throw VoidUsageError("the check's NUMBER is needed");
  if (!reason) throw VoidUsageError("--reason is needed");
  if (reason->size() > kReasonWidth) {
    throw VoidUsageError("--reason takes up to 40 characters, not " +
                         std::to_string(reason->size()));
  }
  request.reason = *reason;
  const std::optional<long> day = TypedDay(date ? *date : clock.Date());
  if (!day) {
    throw VoidUsageError(
        "--date takes a date as " + std::string(kTypedDayForms) + ", not " + *date);
  }
  request.day = *day;
  return request;
}

std::string Outcome(VoidedBill outcome) {
  switch (outcome) {
    case VoidedBill::kToBePaidAgain:
      return "; its bill is coded \"P\" again, to be paid by the next check run";
    case VoidedBill::kReissued:
      return "; a copy of its bill is added to PAY.DAT coded \"P\"";
    case VoidedBill::kLeftAsItIs:
      break;
  }
  return "; its bill was registered or moved to the history and is left as it is";
}

}  // namespace

int RunVoidCommand(const std::vector<std::string>& arguments, const std::string& directory,
                   std::ostream& out, std::ostream& err) {
  constexpr const char* kCommand = "duebook void";
  try {
    SystemClock clock;
    const VoidRequest request = ReadRequest(arguments, clock);
    // The journal rule looks at the lock itself, so it comes before the lock is taken; once it
    // is held, no program can start a consolidation.
    if (const std::optional<int> refused =
            RefuseDuringConsolidation("void", directory, ConsolidationWait::kRefuse, err)) {
      return *refused;
    }
    const DataFolderLock lock(directory, filenames::kDataFolderLock);
    if (!lock.Held()) {
      err << kCommand << ": another run of duebook works in " << directory << "\n";
      return kExitBusyFolder;
    }
    PosixFileSystem files(directory);
    const VoidedBill outcome = VoidCheck(files, clock, request);
    out << "check " << request.number << " voided" << Outcome(outcome) << "\n";
  } catch (const VoidUsageError& error) {
    err << kCommand << ": " << error.what() << "\nusage: " << kCommand << " " << kVoidArguments
        << "\n";
    return kExitUsage;
  } catch (const VoidRefused& error) {
    // No usage line here: the arguments were well formed, and it is the void itself that was
    // refused.
    err << kCommand << ": " << error.what() << "\n";
    return kExitFailed;
  } catch (const PlatformError& error) {
    err << kCommand << ": " << error.what() << "\n";
    return kExitFailed;
  }
  // Flushing makes a failed write show in the stream's state before that is tested. VoidCheck has
  // returned by then, so kExitFailed from here does not mean that the check was left unvoided.
  out.flush();
  return out ? kExitDone : kExitFailed;
}

}  // namespace duebook
