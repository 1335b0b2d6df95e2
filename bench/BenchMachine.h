#pragma once

// What the benchmarks run on: a headless screen and keyboard over the real files of a fresh
// directory, the printer's spool file there, pauses and tones that only count, and large record
// files written fast.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Launcher.h"
#include "platform/Platform.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/ScriptedKeyboard.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/RealOutputDevices.h"

namespace duebook {

// Pauses and tones that only count, so that a million of them keep no log.
struct SilentIdleLoop : IdleLoop {
  void Pause(long counts) override { total += counts; }
  // What the counted pauses would have lasted on the real console.
  double Seconds() const { return static_cast<double>(total) * kSecondsPerIdleCount; }
  long total = 0;
};
struct SilentSpeaker : Speaker {
  void Tone(double, double) override {}
  void Bell() override {}
};

// The machine of one run; what it prints goes to the spool file, as on a user's machine without
// a printer command.
struct BenchMachine {
  TempDir directory;
  PosixFileSystem files{directory.Path()};
  ScreenModel screen;
  ScriptedKeyboard keyboard{screen};
  SilentSpeaker speaker;
  SilentIdleLoop idle;
  FixedClock clock;
  RealOutputDevices devices{directory.Path(), screen, clock, ""};
  ProgramRegistry registry;
  Launcher launcher{registry};
  Platform platform{screen, keyboard, speaker, idle, clock, devices, files, launcher};

  // Registers program under name beside a main menu that ends the system, so that a run ends
  // where the program hands back to the menu.
  template <typename Program>
  void RegisterAlone(const std::string& name, Program program) {
    registry.Add(name, program);
    registry.Add("mainmenu", [](Platform& running) { running.programs.EndSystem(); });
  }
};

// The file name of count records, record n (from 0) made by makeRecord(n), written in
// chunks of a megabyte and synced.
template <typename MakeRecord>
void WriteManyRecords(FileSystem& files, const std::string& name, long count,
                      MakeRecord makeRecord) {
  const std::unique_ptr<RandomAccessFile> file = files.Open(name);
  std::string chunk;
  std::uint64_t written = 0;
  for (long n = 0; n < count; ++n) {
    chunk += makeRecord(n).Pack();
    if (chunk.size() >= (1u << 20) || n + 1 == count) {
      file->WriteAt(written, chunk);
      written += chunk.size();
      chunk.clear();
    }
  }
  file->Sync();
}

// Times a printed run over state.range(0) records: each iteration makes a fresh machine with
// makeMachine(count), types the keys and runs program until the system ends. The spool file's
// size is reported with the time.
template <typename MakeMachine>
void TimePrintedRun(benchmark::State& state, MakeMachine makeMachine, std::string_view keys,
                    const std::string& program) {
  const long count = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = makeMachine(count);
    machine->keyboard.Type(keys);
    state.ResumeTiming();

    machine->launcher.Run(machine->platform, program);

    state.PauseTiming();
    state.counters["spoolBytes"] = static_cast<double>(
        std::filesystem::file_size(machine->directory.PathOf(RealOutputDevices::kSpoolFileName)));
    machine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// Times one plain reading, record by record, of the File that makeMachine(state.range(0))
// wrote: what a printed run costs beyond reading its file.
template <typename File, typename MakeMachine>
void TimeReadingOnce(benchmark::State& state, MakeMachine makeMachine) {
  const long count = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = makeMachine(count);
    state.ResumeTiming();

    File file(machine->files);
    const long records = file.Count();
    for (long n = 1; n <= records; ++n) benchmark::DoNotOptimize(file.Read(n));

    state.PauseTiming();
    machine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace duebook
