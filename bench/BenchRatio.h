#pragma once

// The figures of a measure beside its anchor, timed in the same iteration so that both see the
// same machine, caches and files: each iteration adds to a ratio that is reported with its goal.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace duebook {

// Seconds since the watch was made.
class Stopwatch {
 public:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Sums the measured and anchor times of the iterations of one benchmark.
struct RatioToAnchor {
  double measured = 0;
  double anchor = 0;

  // Counters "<name>Ms", "anchorMs", "ratio" (measured over anchor) and "goal" (the highest
  // ratio the measure may reach), each per iteration.
  void Report(benchmark::State& state, const std::string& name, double goal) const {
    const double iterations = static_cast<double>(state.iterations());
    state.counters[name + "Ms"] = 1000 * measured / iterations;
    state.counters["anchorMs"] = 1000 * anchor / iterations;
    state.counters["ratio"] = anchor > 0 ? measured / anchor : 0;
    state.counters["goal"] = goal;
  }
};

}  // namespace duebook
