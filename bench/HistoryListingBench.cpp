// The history listing in "Vendor Name, Check#" order printed over 1,000,000 paid checks into
// the printer's spool file, beside one plain reading of the same CHECKHST.DAT: what the keys,
// the sort, the second pass in sorted order and the printed lines cost over reading the file.
// The screen and keyboard are headless and the pauses are idle counts that do not sleep.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "histfile/HistFileProgram.h"
#include "platform/Launcher.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/ScriptedKeyboard.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/RealOutputDevices.h"

namespace duebook {
namespace {

constexpr long kChecks = 1'000'000;

struct SilentIdleLoop : IdleLoop {
  void Pause(long counts) override { total += counts; }
  long total = 0;
};
struct SilentSpeaker : Speaker {
  void Tone(double, double) override {}
  void Bell() override {}
};

// A CHECKHST.DAT of count checks paid to payees of a small pool, so that many names are equal
// and the check number decides, over dates of three years.
void WriteHistory(FileSystem& files, long count) {
  const std::unique_ptr<RandomAccessFile> file = files.Open(filenames::kHistory);
  std::string chunk;
  for (long n = 0; n < count; ++n) {
    const long mixed = n * 7919 % 100'003;
    HistoryRecord check =
        SampleHistory(" " + std::to_string(100'000 + mixed % 900'000),
                      std::to_string(mixed % 5000) + ".25", "PAYEE " + std::to_string(mixed % 500));
    char date[16];
    std::snprintf(date, sizeof date, "%02ld-%02ld-%04ld", mixed % 12 + 1, mixed % 28 + 1,
                  1988 + mixed % 3);
    check.datePaid = date;
    chunk += check.Pack();
    if (chunk.size() >= (1u << 20) || n + 1 == count) {
      file->WriteAt(static_cast<std::uint64_t>(n + 1) * HistoryRecord::kLength - chunk.size(),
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
    WriteHistory(files, count);
    registry.Add("histfile", RunHistFile);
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

void BM_PrintHistoryByVendorName(benchmark::State& state) {
  const long count = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = std::make_unique<BenchMachine>(count);
    // Printed, sorted by vendor name and check number, the key for the printer and the one
    // after the end, and out to the main menu.
    machine->keyboard.Type("12S3  4");
    state.ResumeTiming();

    machine->launcher.Run(machine->platform, "histfile");

    state.PauseTiming();
    state.counters["spoolBytes"] = static_cast<double>(
        std::filesystem::file_size(machine->directory.PathOf(RealOutputDevices::kSpoolFileName)));
    machine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PrintHistoryByVendorName)->Arg(kChecks)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadHistoryOnce(benchmark::State& state) {
  const long count = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = std::make_unique<BenchMachine>(count);
    state.ResumeTiming();

    HistoryFile history(machine->files);
    for (long n = 1; n <= history.Count(); ++n) benchmark::DoNotOptimize(history.Read(n));

    state.PauseTiming();
    machine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadHistoryOnce)->Arg(kChecks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duebook
