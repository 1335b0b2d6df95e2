#pragma once

// A run timed as its user sees it: from the key that starts it to the wait at its last screen,
// with the growth of the process's anonymous memory over that time.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "bench/AnchorCommand.h"
#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "datafiles/Records.h"
#include "platform/Keyboard.h"
#include "platform/Platform.h"
#include "platform/headless/ScriptedKeyboard.h"

namespace duebook {

// The resident anonymous memory of the process in bytes (heap and stacks): the resident pages
// less those backed by files, so that a file mapped into memory, which is the page cache, does
// not count.
inline double AnonymousResidentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  unsigned long size = 0, resident = 0, shared = 0;
  const int read = std::fscanf(statm, "%lu %lu %lu", &size, &resident, &shared);
  std::fclose(statm);
  if (read != 3) return 0;
  return static_cast<double>(resident - shared) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The highest anonymous memory above what it was at the start, sampled every millisecond by a
// thread of its own from construction to Stop.
class AnonymousMemoryGrowth {
 public:
  AnonymousMemoryGrowth() : start_(AnonymousResidentBytes()), peak_(start_) {
    sampler_ = std::thread([this] {
      while (!stopped_.load()) {
        const double now = AnonymousResidentBytes();
        if (now > peak_.load()) peak_.store(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  ~AnonymousMemoryGrowth() { Stop(); }
  AnonymousMemoryGrowth(const AnonymousMemoryGrowth&) = delete;
  AnonymousMemoryGrowth& operator=(const AnonymousMemoryGrowth&) = delete;

  // Ends the sampling; the growth up to now, in bytes.
  double Stop() {
    if (sampler_.joinable()) {
      stopped_.store(true);
      sampler_.join();
      const double now = AnonymousResidentBytes();
      if (now > peak_.load()) peak_.store(now);
    }
    return peak_.load() - start_;
  }

 private:
  double start_;
  std::atomic<double> peak_;
  std::atomic<bool> stopped_{false};
  std::thread sampler_;
};

// The scripted keys of a machine handed on one by one, counted from 0 in the order the program
// waits for them: the run starts when key startKey is handed over and ends when the program
// waits for key lastScreenKey, the one its last screen asks for.
class RunTimingKeyboard : public Keyboard {
 public:
  RunTimingKeyboard(ScriptedKeyboard& keys, std::size_t startKey, std::size_t lastScreenKey)
      : keys_(keys), startKey_(startKey), lastScreenKey_(lastScreenKey) {}

  Key ReadKeyNoWait() override { return keys_.ReadKeyNoWait(); }
  Key ReadKeyDuringRun() override { return keys_.ReadKeyDuringRun(); }
  Key WaitKey() override {
    if (handed_ == lastScreenKey_) {
      seconds_ = running_.Seconds();
      bytesGrown_ = memory_ ? memory_->Stop() : 0;
    }
    Key key = keys_.WaitKey();
    if (handed_ == startKey_) {
      memory_.emplace();
      running_ = Stopwatch();
    }
    ++handed_;
    return key;
  }

  // The run's seconds and the growth of the anonymous memory during it, once it has ended.
  double Seconds() const { return seconds_; }
  double BytesGrown() const { return bytesGrown_; }

 private:
  ScriptedKeyboard& keys_;
  std::size_t startKey_;
  std::size_t lastScreenKey_;
  std::size_t handed_ = 0;
  Stopwatch running_;
  std::optional<AnonymousMemoryGrowth> memory_;
  double seconds_ = 0;
  double bytesGrown_ = 0;
};

// A bench machine whose program sees the timing keyboard in place of the scripted one.
struct TimedRunMachine : BenchMachine {
  TimedRunMachine(std::size_t startKey, std::size_t lastScreenKey)
      : timedKeys(keyboard, startKey, lastScreenKey) {}

  // Runs program with keys until the system ends.
  void Run(const std::string& program, std::string_view keys) {
    keyboard.Type(keys);
    launcher.Run(timedPlatform, program);
  }

  RunTimingKeyboard timedKeys;
  Platform timedPlatform{screen, timedKeys, speaker, idle, clock, devices, files, launcher};
};

// A sorted listing of count records, run as its user runs it on a machine that makeMachine(count)
// makes, beside its anchor in the same iteration: `LC_ALL=C sort` of the listing's sort keys,
// keyOf of each record of the Record file, already written one a line. Reports the ratio to the
// anchor with goal, the seconds the run would have paused ("pausedSeconds") and the growth of
// the anonymous memory during the run a record ("bytesPerRecord", the highest of the
// iterations).
template <typename Record, typename MakeMachine, typename KeyOf>
void TimeSortedListingAgainstSort(benchmark::State& state, long count, MakeMachine makeMachine,
                                  KeyOf keyOf, const std::string& program, std::string_view keys,
                                  double goal) {
  RatioToAnchor ratio;
  double paused = 0;
  double bytesGrown = 0;
  for (auto _ : state) {
    std::unique_ptr<TimedRunMachine> machine = makeMachine(count);
    const std::string keysPath = machine->directory.PathOf("KEYS.TXT");
    {
      TypedRecordFile<Record> file(machine->files);
      RecordPassReader<Record> records(file);
      std::ofstream lines(keysPath, std::ios::binary);
      for (long n = 1; n <= records.Count(); ++n) lines << keyOf(records.Read(n)) << '\n';
    }
    ratio.AddAnchor(TimeAnchorCommand(
        {"/usr/bin/sort"}, {.input = keysPath,
                            .output = machine->directory.PathOf("SORTED.TXT"),
                            .extraEnvironment = {"LC_ALL=C"}}));

    machine->Run(program, keys);
    const double seconds = machine->timedKeys.Seconds();
    ratio.AddMeasured(seconds);
    state.SetIterationTime(seconds);
    paused = machine->idle.Seconds();
    bytesGrown = std::max(bytesGrown, machine->timedKeys.BytesGrown());
    state.counters["spoolBytes"] = static_cast<double>(
        std::filesystem::file_size(machine->directory.PathOf(RealOutputDevices::kSpoolFileName)));
  }
  ratio.Report(state, "run", goal);
  state.counters["pausedSeconds"] = paused;
  state.counters["bytesPerRecord"] = bytesGrown / static_cast<double>(count);
}

}  // namespace duebook
