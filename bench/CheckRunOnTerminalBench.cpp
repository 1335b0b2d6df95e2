// The NORMAL check run of 10,000 bills (300 in a small run) by the release binary as a user
// starts it: `duebook checkrun` in a pseudo-terminal over a data folder of real files
// (CheckRunFiles.h), timed from the keys that start the run to the register's question after
// its last check, beside the same anchor as the headless run. Its pauses are slept, as on a
// user's terminal, and are in its time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/AnchorCommand.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "bench/CheckRunFiles.h"
#include "datafiles/Records.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/RealOutputDevices.h"

namespace duebook {
namespace {

// Until a row shows text anywhere on it.
::testing::AssertionResult WaitForRowText(PtyProgram& program, int row, const std::string& text,
                                          std::chrono::milliseconds patience = PtyProgram::kPatience) {
  return program.WaitUntil(
      [row, text](const EmulatedScreen& screen) {
        return screen.RowText(row).find(text) != std::string::npos;
      },
      "\"" + text + "\" on row " + std::to_string(row), patience);
}

void BM_NormalCheckRunOnTerminalAgainstDd(benchmark::State& state) {
  const long bills = BenchSize(10'000L, 300L);
  RatioToAnchor ratio;
  for (auto _ : state) {
    TempDir directory;
    {
      PosixFileSystem files(directory.Path());
      WriteCheckRunFiles(files, bills);
    }
    PtyProgram program("duebook", directory.Path(), {"checkrun"},
                       {"DUEBOOK_DATA=" + directory.Path()});
    const auto skipUnless = [&state](const ::testing::AssertionResult& result) {
      if (!result) state.SkipWithError(result.message());
      return static_cast<bool>(result);
    };
    if (!skipUnless(WaitForRowText(program, 7, "P R I N T   C H E C K S"))) return;
    program.Type(kNormalRunKeys.substr(0, 1));
    if (!skipUnless(program.WaitForText(24, 3, "Enter starting check# --->#"))) return;

    const Stopwatch running;
    program.Type(kNormalRunKeys.substr(1));
    if (!skipUnless(WaitForRowText(program, 24, "LIST/PRINT CHECK REGISTER DATA (Y/N) -->",
                                   std::chrono::minutes(10)))) {
      return;
    }
    ratio.AddMeasured(running.Seconds());
    state.SetIterationTime(running.Seconds());

    // The menu clears the keys typed ahead of it: each waits for its screen.
    program.Type(kNormalRunEndKeys.substr(0, 1));
    if (!skipUnless(WaitForRowText(program, 7, "P R I N T   C H E C K S"))) return;
    program.Type(kNormalRunEndKeys.substr(1));
    if (!skipUnless(program.WaitForText(19, 20, " 9  QUIT - Exit to DOS"))) return;
    program.Type("9Y");
    int status = 0;
    if (!skipUnless(program.WaitForExit(status))) return;

    PosixFileSystem files(directory.Path());
    if (CheckLogFile(files).Count() != bills) {
      state.SkipWithError("the run did not print a check for every bill");
      return;
    }
    const std::string spool = directory.PathOf(RealOutputDevices::kSpoolFileName);
    ratio.AddAnchor(TimeDdAndSync(spool, directory.PathOf("DD.PRN")));
    const std::string printed = FileBytes(spool);
    const Stopwatch writing;
    WriteOnceAndSync(directory.PathOf("ONEWRITE.PRN"), printed);
    ratio.AddSecondAnchor(writing.Seconds());
    state.counters["spoolBytes"] = static_cast<double>(printed.size());
  }
  ratio.Report(state, "checkRun", 1.5);
  ratio.ReportBeside(state, "oneWrite");
  state.SetItemsProcessed(state.iterations() * bills);
}
BENCHMARK(BM_NormalCheckRunOnTerminalAgainstDd)->Apply(InterleavedPairs);

}  // namespace
}  // namespace duebook
