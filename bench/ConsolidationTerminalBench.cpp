// A consolidation of 100,000 bills (1,000 in a small run) as a user runs it: the release
// binary's check program in a pseudo-terminal, timed from the key that starts the run to the
// check program's menu it ends on, beside `cp PAY.DAT X && sync X` in the same iteration. The
// pauses are the real ones here, slept: the figure is also given with the most a long run
// pauses taken off.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <variant>

#include "bench/AnchorCommand.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "bench/ConsolidationFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "e2e/PtyProgram.h"
#include "platform/IdleLoop.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"
#include "toolkit/PassPauses.h"

namespace duebook {
namespace {

const long kTerminalBills = BenchSize(100'000L, 1'000L);

bool ShowsOnRow(const EmulatedScreen& screen, int row, const std::string& text) {
  return screen.RowText(row).find(text) != std::string::npos;
}

// Starts the check program in folder, goes to the consolidation menu, and returns the seconds
// from the key that starts the run to the check program's menu again, after which the system
// is ended from the main menu; or what went wrong.
std::variant<double, std::string> TimeOneRun(const std::string& folder) {
  PtyProgram program("checkrun", folder);
  const auto atMenu = [](const EmulatedScreen& screen) {
    return ShowsOnRow(screen, 7, "P R I N T   C H E C K S");
  };
  if (!program.WaitUntil(atMenu, "the check program's menu")) return "no check program's menu";
  program.Type("5");
  if (!program.WaitUntil(
          [](const EmulatedScreen& screen) {
            return ShowsOnRow(screen, 3, "FILE CONSOLIDATION") &&
                   ShowsOnRow(screen, 24, "Choose from one");
          },
          "the consolidation menu")) {
    return "no consolidation menu";
  }
  const Stopwatch consolidating;
  program.Type("1");
  if (!program.WaitUntil(atMenu, "the menu after the run", std::chrono::minutes(5))) {
    return "the consolidation did not end on the check program's menu";
  }
  const double seconds = consolidating.Seconds();
  program.Type("6");
  if (!program.WaitForText(19, 20, " 9  QUIT - Exit to DOS")) return "no main menu";
  program.Type("9Y");
  int status = 0;
  if (!program.WaitForExit(status)) return "the system did not end";
  return seconds;
}

void BM_ConsolidationInATerminalAgainstCopyAndSync(benchmark::State& state) {
  RatioToAnchor ratio;
  for (auto _ : state) {
    TempDir folder;
    {
      PosixFileSystem files(folder.Path());
      WriteConsolidationPayables(files, kTerminalBills);
    }
    folder.WriteFile("CONFIG.DAT", SampleConfig("NO ", "NO ").Pack());
    const std::string copy = folder.PathOf("X");
    ratio.AddAnchor(TimeCopyAndSync(folder.PathOf("PAY.DAT"), copy));

    const std::variant<double, std::string> run = TimeOneRun(folder.Path());
    if (const std::string* failure = std::get_if<std::string>(&run)) {
      state.SkipWithError(failure->c_str());
      return;
    }
    ratio.AddMeasured(std::get<double>(run));
    state.SetIterationTime(std::get<double>(run));
  }
  ratio.Report(state, "consolidation", 1.5);
  // A long run pauses at most its budget; without it the figure compares with the headless one.
  const double pausedSeconds =
      static_cast<double>(OperationPauses::kLongBudgetCounts) * kSecondsPerIdleCount;
  state.counters["pausedSeconds"] = pausedSeconds;
  state.counters["ratioPausesAside"] =
      (state.counters["consolidationMs"] / 1000 - pausedSeconds) / (state.counters["anchorMs"] / 1000);
}
BENCHMARK(BM_ConsolidationInATerminalAgainstCopyAndSync)->Apply(InterleavedPairs);

}  // namespace
}  // namespace duebook
