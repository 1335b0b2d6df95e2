#pragma once

// The growth of the process's anonymous memory over a run: heap and stacks, not the file pages
// a view of a file brings in, which are the page cache.

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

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
  // The heap that earlier runs of the process freed is given back first: a run reusing it would
  // grow by nothing that shows.
  AnonymousMemoryGrowth() : start_((::malloc_trim(0), AnonymousResidentBytes())), peak_(start_) {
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

}  // namespace duebook
