// The pack of a vendor file of 1,000,000 vendors (180 MB), one in ten marked deleted, on the
// real file system, beside a plain copy of VEND.DAT: how much the two passes, their screen
// counts, the read-back check and the sync cost over moving the bytes. The screen and keyboard
// are headless and the pauses are idle counts that do not sleep.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "bench/CopyAnchors.h"
#include "bench/KeyToScreen.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

const long kVendors = BenchSize(1'000'000L, 1'000L);

void WriteVendors(FileSystem& files) {
  WriteManyRecords(files, filenames::kVendors, kVendors, [](long n) {
    VendorRecord vendor = SampleVendor(VendorNumberOf(static_cast<int>(n % 10'000)),
                                       n % 10 == 3 ? "DELETED" : "VENDOR " + std::to_string(n));
    return vendor;
  });
}

// The files of each run are made and removed outside the timed part.
void BM_PackMillionVendors(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = std::make_unique<BenchMachine>();
    WriteVendors(machine->files);
    auto program = std::make_unique<VendFileProgram>(machine->platform);
    program->OpenFiles();
    machine->keyboard.Type("1");
    state.ResumeTiming();

    RunPackMenu(*program);

    state.PauseTiming();
    benchmark::DoNotOptimize(machine->idle.total);
    program.reset();
    machine.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kVendors * static_cast<long>(VendorRecord::kLength));
}
BENCHMARK(BM_PackMillionVendors)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CopyVendorFileOfTheSameSize(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = std::make_unique<BenchMachine>();
    WriteVendors(machine->files);
    state.ResumeTiming();

    machine->files.Copy(filenames::kVendors, filenames::kVendorsScratch);

    state.PauseTiming();
    machine.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kVendors * static_cast<long>(VendorRecord::kLength));
}
BENCHMARK(BM_CopyVendorFileOfTheSameSize)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pack as the user runs it, beside its anchor in the same iteration: a copy of the same
// VEND.DAT made durable: `cp` and `sync` of the copy as the user types them, and beside them
// the file system's own durable copy ("copyCall"); then the vendor file program
// from the key that starts the pack to the menu it comes back to.
void BM_PackAgainstCopyAndSync(benchmark::State& state) {
  RatioToAnchor ratio;
  for (auto _ : state) {
    auto machine = std::make_unique<BenchMachine>();
    WriteVendors(machine->files);
    machine->RegisterAlone("vendfile", RunVendFile);

    AddCopyAnchors(ratio, *machine, filenames::kVendors);
    // The program's menu, its pack item, the pack started, and out of the program.
    const KeyToScreenTimes packing = TimeFromKeyToScreen(*machine, "vendfile", "415", {.startingKey = 2});
    ratio.AddMeasured(packing.seconds);
    state.SetIterationTime(packing.seconds);
    state.counters["pausedSeconds"] = packing.pausedSeconds;
    if (machine->files.Exists(filenames::kVendorsScratch) || packing.seconds == 0) {
      state.SkipWithError("the pack did not finish");
    }
  }
  ratio.ReportBeside(state, "copyCall");
  ratio.Report(state, "pack", 2.0);
  state.SetBytesProcessed(state.iterations() * kVendors * static_cast<long>(VendorRecord::kLength));
}
BENCHMARK(BM_PackAgainstCopyAndSync)->Apply(InterleavedPairs);

}  // namespace
}  // namespace duebook
