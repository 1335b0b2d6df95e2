// The payables report in due-date order printed over 100,000 and 1,000,000 bills into the
// printer's spool file, beside one plain reading of the same PAY.DAT: what the sort, the second
// pass in sorted order and the printed lines cost over reading the file. The screen and keyboard
// are headless and the pauses are idle counts that do not sleep.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "paylist/PayListProgram.h"
#include "platform/Launcher.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/ScriptedKeyboard.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/RealOutputDevices.h"

namespace duebook {
namespace {

struct SilentIdleLoop : IdleLoop {
  void Pause(long counts) override { total += counts; }
  long total = 0;
};
struct SilentSpeaker : Speaker {
  void Tone(double, double) override {}
  void Bell() override {}
};

// A PAY.DAT of count bills with due dates over three years and payees from a small pool, so
// that many keys are equal, and every pay code in turn.
void WritePayables(FileSystem& files, long count) {
  const char* const codes[] = {"P", "N", "Z", "X", "D", "p"};
  const std::unique_ptr<RandomAccessFile> file = files.Open(filenames::kPayables);
  std::string chunk;
  for (long n = 0; n < count; ++n) {
    const long mixed = n * 7919 % 100'003;
    PayableRecord bill = SampleBill(codes[n % 6], std::to_string(mixed % 5000) + ".25",
                                    "PAYEE " + std::to_string(mixed % 500));
    char date[16];
    std::snprintf(date, sizeof date, "%02ld/%02ld/%02ld", mixed % 12 + 1, mixed % 28 + 1,
                  88 + mixed % 3);
    bill.dueDate = date;
    chunk += bill.Pack();
    if (chunk.size() >= (1u << 20) || n + 1 == count) {
      file->WriteAt(static_cast<std::uint64_t>(n + 1) * PayableRecord::kLength - chunk.size(),
                    chunk);
      chunk.clear();
    }
  }
  file->Sync();
}

// One run's machine: headless screen and keys over the real files of a fresh directory, and
// the printer's spool file there (no printer command).
struct BenchMachine {
  explicit BenchMachine(long count) {
    WritePayables(files, count);
    registry.Add("paylist", RunPayList);
    registry.Add("mainmenu", [](Platform& running) { running.programs.EndSystem(); });
  }

  TempDir directory;
  PosixFileSystem files{directory.Path()};
  ScreenModel screen;
  ScriptedKeyboard keyboard{screen};
  SilentSpeaker speaker;
  SilentIdleLoop idle;
  FixedClock clock;
  RealOutputDevices devices{directory.Path(), screen, ""};
  ProgramRegistry registry;
  Launcher launcher{registry};
  Platform platform{screen, keyboard, speaker, idle, clock, devices, files, launcher};
};

void BM_PrintReportByDueDate(benchmark::State& state) {
  const long count = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = std::make_unique<BenchMachine>(count);
    // Report 4 printed on a laser printer, the key after its end, and out to the main menu.
    machine->keyboard.Type("14P1  4");
    state.ResumeTiming();

    machine->launcher.Run(machine->platform, "paylist");

    state.PauseTiming();
    state.counters["spoolBytes"] = static_cast<double>(
        std::filesystem::file_size(machine->directory.PathOf(RealOutputDevices::kSpoolFileName)));
    machine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PrintReportByDueDate)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_ReadPayablesOnce(benchmark::State& state) {
  const long count = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = std::make_unique<BenchMachine>(count);
    state.ResumeTiming();

    PayablesFile payables(machine->files);
    for (long n = 1; n <= payables.Count(); ++n) benchmark::DoNotOptimize(payables.Read(n));

    state.PauseTiming();
    machine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadPayablesOnce)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duebook
