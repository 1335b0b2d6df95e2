#pragma once

// A sorted listing timed as its user runs it, beside `LC_ALL=C sort` of its keys.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "bench/AnchorCommand.h"
#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "bench/KeyToScreen.h"
#include "datafiles/Records.h"

namespace duebook {

// A sorted listing of count records, run as its user runs it (program with keys, timed over
// span) on a machine that makeMachine(count) makes, beside its anchor in the same iteration: `LC_ALL=C sort` of the listing's sort keys,
// keyOf of each record of the Record file, already written one a line. Reports the ratio to the
// anchor with goal, the seconds the run would have paused ("pausedSeconds") and the growth of
// the anonymous memory during the run a record ("bytesPerRecord", the highest of the
// iterations).
template <typename Record, typename MakeMachine, typename KeyOf>
void TimeSortedListingAgainstSort(benchmark::State& state, long count, MakeMachine makeMachine,
                                  KeyOf keyOf, const std::string& program, std::string_view keys,
                                  KeyToScreenSpan span, double goal) {
  span.measureMemory = true;
  RatioToAnchor ratio;
  double paused = 0;
  double bytesGrown = 0;
  for (auto _ : state) {
    std::unique_ptr<BenchMachine> machine = makeMachine(count);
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

    const KeyToScreenTimes times = TimeFromKeyToScreen(*machine, program, keys, span);
    ratio.AddMeasured(times.seconds);
    state.SetIterationTime(times.seconds);
    paused = times.pausedSeconds;
    bytesGrown = std::max(bytesGrown, times.bytesGrown);
    state.counters["spoolBytes"] = static_cast<double>(
        std::filesystem::file_size(machine->directory.PathOf(RealOutputDevices::kSpoolFileName)));
  }
  ratio.Report(state, "run", goal);
  state.counters["pausedSeconds"] = paused;
  state.counters["bytesPerRecord"] = bytesGrown / static_cast<double>(count);
}

}  // namespace duebook
