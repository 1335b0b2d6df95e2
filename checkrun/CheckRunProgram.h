#pragma once

#include <string>
#include <string_view>

#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "platform/Platform.h"
#include "toolkit/PassPauses.h"
#include "toolkit/TaskProgram.h"

namespace duebook {

// The check program: check runs, test checks, the check register and file consolidation.
void RunCheckRun(Platform& platform);

// What a check run prints: checks for the bills coded "P", one alignment check with a fixed
// pattern, or blank checks with underscores where the data would stand.
enum class RunMode { kNormal, kAlign, kBlank };
// Whether a check run stops for the pause prompt after each check, or prints on without it.
enum class CheckPause { kEachCheck, kContinuous };

// How many checks of a run without pauses are recorded durable together, for three syncs a
// group instead of three a check: the first group kChecksPerGroup, each next one twice the
// last up to kLargestCheckGroup. A power loss leaves at most one group sent without its bills
// recorded, all named at the next start.
inline constexpr long kChecksPerGroup = 256;
inline constexpr long kLargestCheckGroup = 4096;

// The sizes of a run's groups: the first one, and the most that doubling grows them to.
struct CheckGroupSizes {
  long first = kChecksPerGroup;
  long largest = kLargestCheckGroup;
};
// A run that pauses after each check records each one alone.
inline constexpr CheckGroupSizes kEachCheckAlone{.first = 1, .largest = 1};

// The heading of the program's menu (row 7) and of the screen that ends a check run (row 3).
inline constexpr std::string_view kPrintChecksHeading = "P R I N T   C H E C K S";

// Everything the check program holds while it runs. A return to the program's menu keeps it,
// so the run state survives from one function to the next. The vendor file is opened with the
// others and never read: payees come from the bills themselves.
struct CheckRunProgram : TaskProgram {
  explicit CheckRunProgram(Platform& platform)
      : TaskProgram(platform, Program::kCheckRun,
                    {.payables = true, .vendors = true, .history = true, .config = true}) {}

  // The run state of the last check run.
  float currentCheckNumber = 0;
  std::string runDate;
  CheckPause pause = CheckPause::kEachCheck;
  PayableRecord payable;
  // How many checks a run without pauses records durable together.
  CheckGroupSizes groupSizes;
};

// The program's functions; each returns to the program's menu when it is done.
void RunChecks(CheckRunProgram& program, RunMode mode);
// The register on its own, or as the end of a check run, whose pauses it shares.
void RunCheckRegister(CheckRunProgram& program);
void RunCheckRegister(CheckRunProgram& program, OperationPauses& pauses);
void RunConsolidationMenu(CheckRunProgram& program);

}  // namespace duebook
