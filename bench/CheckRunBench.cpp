// A NORMAL check run of every bill of PAY.DAT as the user runs it: the check program on the
// headless machine over the real files of a data folder (CheckRunFiles.h), from its start
// through the keys of the run to the main menu it hands back to, beside its anchor in the same
// iteration: `dd` of the same spool file to a fresh one and `sync` of it, as the user types
// them; beside it, one write of the spool file's bytes from memory and a sync, a stricter
// yardstick ("oneWrite"). The pauses are counted, not slept, and reported apart.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AnchorCommand.h"
#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "bench/CheckRunFiles.h"
#include "checkrun/CheckRunProgram.h"
#include "datafiles/Records.h"
#include "platform/posix/RealOutputDevices.h"

namespace duebook {
namespace {

void NormalRunSizes(benchmark::internal::Benchmark* benchmark) {
  if (SmallBenchmarkRun()) {
    benchmark->Arg(300);
  } else {
    for (long bills : {10'000L, 100'000L, kMostChecksOfARun}) benchmark->Arg(bills);
  }
  InterleavedPairs(benchmark);
}

void BM_NormalCheckRunAgainstDd(benchmark::State& state) {
  const long bills = state.range(0);
  RatioToAnchor ratio;
  double pausedSeconds = 0;
  for (auto _ : state) {
    auto machine = std::make_unique<BenchMachine>();
    machine->RegisterAlone("checkrun", RunCheckRun);
    WriteCheckRunFiles(machine->files, bills);
    machine->keyboard.Type(std::string(kNormalRunKeys) + std::string(kNormalRunEndKeys));

    const Stopwatch running;
    machine->launcher.Run(machine->platform, "checkrun");
    ratio.AddMeasured(running.Seconds());
    state.SetIterationTime(running.Seconds());
    pausedSeconds = machine->idle.Seconds();

    // A run that stopped short would time less than it claims.
    CheckLogFile ledger(machine->files);
    if (ledger.Count() != bills || machine->keyboard.Remaining() != 0) {
      state.SkipWithError("the run did not print a check for every bill");
      return;
    }
    const std::string spool = machine->directory.PathOf(RealOutputDevices::kSpoolFileName);
    ratio.AddAnchor(TimeDdAndSync(spool, machine->directory.PathOf("DD.PRN")));
    const std::string printed = FileBytes(spool);
    const Stopwatch writing;
    WriteOnceAndSync(machine->directory.PathOf("ONEWRITE.PRN"), printed);
    ratio.AddSecondAnchor(writing.Seconds());
    state.counters["spoolBytes"] = static_cast<double>(printed.size());
  }
  ratio.Report(state, "checkRun", 1.5);
  ratio.ReportBeside(state, "oneWrite");
  state.counters["pausedSeconds"] = pausedSeconds;
  state.SetItemsProcessed(state.iterations() * bills);
}
BENCHMARK(BM_NormalCheckRunAgainstDd)
    ->Apply(NormalRunSizes);

}  // namespace
}  // namespace duebook
