#pragma once

// The size of a benchmark run, from DUEBOOK_BENCH_SIZE: unset or "full" for the sizes whose
// figures are worth reading (scripts/bench.sh), "small" for one quick iteration of each on a
// small input, which is how the test command keeps the benchmarks building and working.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace duebook {

inline bool SmallBenchmarkRun() {
  static const bool small = [] {
    const char* size = std::getenv("DUEBOOK_BENCH_SIZE");
    if (size == nullptr || std::string_view(size) == "" || std::string_view(size) == "full") {
      return false;
    }
    if (std::string_view(size) == "small") return true;
    // A misspelt size would otherwise start a full run that takes minutes.
    std::fprintf(stderr, "DUEBOOK_BENCH_SIZE must be \"small\" or \"full\", not \"%s\"\n", size);
    std::exit(2);
  }();
  return small;
}

// The full size of an input, or its small one in a small run.
template <typename T>
T BenchSize(T full, T small) {
  return SmallBenchmarkRun() ? small : full;
}

// For BENCHMARK(...)->Apply(OnceInASmallRun), after any Iterations of its own.
inline void OnceInASmallRun(benchmark::internal::Benchmark* benchmark) {
  if (SmallBenchmarkRun()) benchmark->Iterations(1);
}

// For BENCHMARK(...)->Apply(InterleavedPairs): a whole run timed beside its anchor, five
// iterations of one pair each (one in a small run), their times the benchmark's own, in ms.
inline void InterleavedPairs(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(SmallBenchmarkRun() ? 1 : 5)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace duebook
