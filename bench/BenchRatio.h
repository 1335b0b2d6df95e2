#pragma once

// The figures of a measure beside its anchor, timed in the same iteration so that both see the
// same machine, caches and files: each iteration adds a pair, and the ratios of the pairs are
// reported with the goal.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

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

// The measured and anchor times of the iterations of one benchmark, one of each per iteration
// in either order.
class RatioToAnchor {
 public:
  void AddMeasured(double seconds) { measured_.push_back(seconds); }
  void AddAnchor(double seconds) { anchor_.push_back(seconds); }

  // The measured seconds of all iterations.
  double MeasuredSeconds() const {
    double total = 0;
    for (double seconds : measured_) total += seconds;
    return total;
  }

  // Counters "<name>Ms" and "anchorMs" (medians over the iterations), "ratio" and "ratioMin"
  // (the median and the lowest of the iterations' measured over anchor) and "goal" (the
  // highest median ratio the measure may reach). Interleaved pairs keep a passing disturbance
  // of the machine out of the median.
  void Report(benchmark::State& state, const std::string& name, double goal) const {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured_.size() && i < anchor_.size(); ++i) {
      if (anchor_[i] > 0) ratios.push_back(measured_[i] / anchor_[i]);
    }
    state.counters[name + "Ms"] = 1000 * Median(measured_);
    state.counters["anchorMs"] = 1000 * Median(anchor_);
    state.counters["ratio"] = Median(ratios);
    state.counters["ratioMin"] = ratios.empty() ? 0 : *std::min_element(ratios.begin(), ratios.end());
    state.counters["goal"] = goal;
  }

  // A second anchor's seconds, one per iteration like the first: a stricter yardstick with no
  // goal of its own, reported beside the goal's by ReportBeside.
  void AddSecondAnchor(double seconds) { secondAnchor_.push_back(seconds); }

  // Counters "<name>Ms" (the second anchor's median) and "<name>Ratio" (the median of the
  // iterations' measured over it).
  void ReportBeside(benchmark::State& state, const std::string& name) const {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured_.size() && i < secondAnchor_.size(); ++i) {
      if (secondAnchor_[i] > 0) ratios.push_back(measured_[i] / secondAnchor_[i]);
    }
    state.counters[name + "Ms"] = 1000 * Median(secondAnchor_);
    state.counters[name + "Ratio"] = Median(ratios);
  }

 private:
  static double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
  }

  std::vector<double> measured_;
  std::vector<double> anchor_;
  std::vector<double> secondAnchor_;
};

}  // namespace duebook
