// File consolidation of a payables file of 1,000,000 bills (453 MB; 1,000 in a small run) on
// the real file system, beside a plain copy of a file of the same size: how much the
// record-by-record passes, the screen messages and the syncs cost over moving the bytes. The
// screen and keyboard are headless and the pauses are idle counts that do not sleep.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "bench/ConsolidationFiles.h"
#include "bench/CopyAnchors.h"
#include "bench/KeyToScreen.h"
#include "checkrun/CheckRunProgram.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"

namespace duebook {
namespace {

const long kBills = BenchSize(1'000'000L, 1'000L);

// One consolidation timed over the bills that writeBills puts on file; the files are made and
// removed outside the timed part. Returns the counts the run paused at the idle loop.
template <typename WriteBills>
long TimeOneConsolidation(benchmark::State& state, WriteBills writeBills) {
  state.PauseTiming();
  auto machine = std::make_unique<BenchMachine>();
  writeBills(machine->files);
  auto program = std::make_unique<CheckRunProgram>(machine->platform);
  program->OpenFiles();
  machine->keyboard.Type("1");
  state.ResumeTiming();

  RunConsolidationMenu(*program);

  state.PauseTiming();
  const long paused = machine->idle.total;
  program.reset();
  machine.reset();
  state.ResumeTiming();
  return paused;
}

void BM_ConsolidateMillionBills(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(TimeOneConsolidation(
        state, [](FileSystem& files) { WriteConsolidationPayables(files, kBills); }));
  }
  state.SetBytesProcessed(state.iterations() * kBills * static_cast<long>(PayableRecord::kLength));
}
BENCHMARK(BM_ConsolidateMillionBills)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CopyPayablesOfTheSameSize(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = std::make_unique<BenchMachine>();
    WriteConsolidationPayables(machine->files, kBills);
    state.ResumeTiming();

    machine->files.Copy(filenames::kPayables, filenames::kPayablesAside);

    state.PauseTiming();
    machine.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kBills * static_cast<long>(PayableRecord::kLength));
}
BENCHMARK(BM_CopyPayablesOfTheSameSize)->Iterations(1)->Unit(benchmark::kMillisecond);

// The consolidation as the user runs it beside its anchor in one iteration: `cp PAY.DAT X &&
// sync X` as the user types it, and beside it the file system's own durable copy of PAY.DAT, a
// stricter yardstick ("copyCall"); then the check program from the
// consolidation menu's key that starts the run to the key wait of the menu it ends on. The
// pauses are counted, not slept, and reported apart.
void BM_ConsolidationAgainstCopyAndSync(benchmark::State& state) {
  const long bills = state.range(0);
  RatioToAnchor ratio;
  double pausedSeconds = 0;
  for (auto _ : state) {
    auto machine = std::make_unique<BenchMachine>();
    WriteConsolidationPayables(machine->files, bills);
    machine->RegisterAlone("checkrun", RunCheckRun);

    AddCopyAnchors(ratio, *machine, filenames::kPayables);
    // The program's menu, its consolidation menu, the run started, and out of the program.
    const KeyToScreenTimes consolidating = TimeFromKeyToScreen(*machine, "checkrun", "516", {.startingKey = 2});
    ratio.AddMeasured(consolidating.seconds);
    state.SetIterationTime(consolidating.seconds);
    pausedSeconds = consolidating.pausedSeconds;
  }
  ratio.ReportBeside(state, "copyCall");
  ratio.Report(state, "consolidation", 1.5);
  state.counters["pausedSeconds"] = pausedSeconds;
}
BENCHMARK(BM_ConsolidationAgainstCopyAndSync)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
      if (SmallBenchmarkRun()) {
        benchmark->Arg(1'000);
      } else {
        benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000);
      }
    })
    ->Apply(InterleavedPairs);

// A consolidation of 10,000 bills (100 in a small run) with its pauses counted: the seconds a
// user would wait at the idle loop's 0.3 ms a count, over its two passes and the pauses between.
void BM_ConsolidationPausedSeconds(benchmark::State& state) {
  const long bills = BenchSize(10'000L, 100L);
  for (auto _ : state) {
    const long paused = TimeOneConsolidation(state, [bills](FileSystem& files) {
      WriteManyRecords(files, filenames::kPayables, bills, [](long n) {
        PayableRecord bill;
        bill.vendorNumber = "V0012";
        bill.invoiceNumber = "INV-" + std::to_string(n);
        bill.payCode = n % 2 == 0 ? "Z" : "N";
        return bill;
      });
    });
    state.counters["pausedSeconds"] = static_cast<double>(paused) * kSecondsPerIdleCount;
  }
}
BENCHMARK(BM_ConsolidationPausedSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duebook
