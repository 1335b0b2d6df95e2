// The key sort of the sorted listings on files of 100,000 and 1,000,000 records, beside
// std::stable_sort of the same keys: vendor names drawn from a small pool, so that many are
// equal, as names are in a real file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "toolkit/KeySort.h"

namespace duebook {
namespace {

std::vector<std::string> VendorNames(std::size_t count) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(0, 9999);
  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string name = "VENDOR " + std::to_string(pick(random));
    name.resize(30, ' ');
    names.push_back(std::move(name));
  }
  return names;
}

// KeySort of the names, laid out as its keys.
std::vector<std::size_t> SortNames(const std::vector<std::string>& names) {
  SortKeys keys(30);
  keys.Reserve(names.size());
  for (const std::string& name : names) keys.Add(name);
  return KeySort(std::move(keys));
}

// A small run sorts 1,000 keys once.
void Sizes(benchmark::internal::Benchmark* benchmark) {
  if (SmallBenchmarkRun()) {
    benchmark->Arg(1'000)->Iterations(1);
  } else {
    benchmark->Arg(100'000)->Arg(1'000'000);
  }
}

void BM_KeySort(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string> names = VendorNames(count);
  for (auto _ : state) {
    const std::vector<std::size_t> order = SortNames(names);
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_KeySort)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_StableSortOfTheSameKeys(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string> names = VendorNames(count);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> keys = names;
    state.ResumeTiming();
    std::stable_sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
  }
}
BENCHMARK(BM_StableSortOfTheSameKeys)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// KeySort beside std::stable_sort of the same keys as strings, both in each iteration.
void BM_KeySortAgainstStableSort(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string> names = VendorNames(count);
  RatioToAnchor ratio;
  for (auto _ : state) {
    std::vector<std::string> keys = names;
    const Stopwatch anchor;
    std::stable_sort(keys.begin(), keys.end());
    ratio.AddAnchor(anchor.Seconds());
    benchmark::DoNotOptimize(keys.data());

    const Stopwatch sorting;
    const std::vector<std::size_t> order = SortNames(names);
    ratio.AddMeasured(sorting.Seconds());
    state.SetIterationTime(sorting.Seconds());
    benchmark::DoNotOptimize(order.data());
  }
  ratio.Report(state, "keySort", 0.5);
}
BENCHMARK(BM_KeySortAgainstStableSort)
    ->Apply(Sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duebook
