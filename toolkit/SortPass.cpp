#include "toolkit/SortPass.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/QuietThread.h"
#include "toolkit/Console.h"
#include "toolkit/KeySort.h"
#include "toolkit/Prompts.h"
#include "toolkit/RunCounters.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// From this many records on, the keys of the second half are read and sorted on a second
// thread while the program's thread does the first half: a file too small to gain from it is
// sorted by one.
constexpr long kRecordsForTwoThreads = 2048;

void ShowSortMessage(Console& console, const SortPassSettings& settings, std::string_view text) {
  ClearMessageLine(console);
  if (settings.centresMessages) {
    CentreText(console, kMessageLine, text);
  } else {
    WriteAt(console, kMessageLine, 3, text);
  }
}

// Adds the key of record to keys, laid out in scratch.
void AddKeyOf(std::string_view record, const SortKeyOf& key, std::string& scratch,
              SortKeys& keys) {
  scratch.clear();
  key.keyOf(record, scratch);
  keys.Add(scratch);
}

// The keys of records first to Count(), read and sorted on a thread of their own, which is
// told to stop and joined however the pass ends. Where no thread can be started they are read
// and sorted when they are asked for.
class SecondHalf {
 public:
  SecondHalf(const RecordView& records, const SortKeyOf& key, long first)
      : records_(records), key_(key), first_(first), keys_(key.keyWidth) {
    try {
      thread_ = StartQuietThread([this] { Read(); });
    } catch (const std::system_error&) {
      // Read on the program's thread instead, in Sorted.
    }
  }
  ~SecondHalf() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
  }
  SecondHalf(const SecondHalf&) = delete;
  SecondHalf& operator=(const SecondHalf&) = delete;

  // The sorted keys, once they are all read; a failure to read them comes out here.
  SortKeys Sorted() {
    if (thread_.joinable()) {
      thread_.join();
    } else {
      Read();
    }
    if (failure_) std::rethrow_exception(failure_);
    return std::move(keys_);
  }

 private:
  void Read() {
    try {
      const long last = records_.Count();
      keys_.Reserve(static_cast<std::size_t>(last - first_ + 1));
      std::string scratch;
      for (long n = first_; n <= last && !stop_.load(std::memory_order_relaxed); ++n) {
        AddKeyOf(records_.Read(n), key_, scratch, keys_);
      }
      if (!stop_.load()) keys_.Sort();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

  const RecordView& records_;
  const SortKeyOf& key_;
  long first_;
  std::atomic<bool> stop_{false};
  SortKeys keys_;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace

std::vector<long> SortPass(Console& console, const RecordView& records, const SortKeyOf& key,
                           const SortPassSettings& settings) {
  const long count = records.Count();
  const long firstHalf = count < kRecordsForTwoThreads ? count : count / 2;
  std::optional<SecondHalf> secondHalf;
  if (firstHalf < count) secondHalf.emplace(records, key, firstHalf + 1);

  RunCounters progress(console, {{12, 12, "Reading record#: "}});
  SortKeys keys(key.keyWidth);
  keys.Reserve(static_cast<std::size_t>(firstHalf));
  std::string recordKey;
  bool stopped = false;
  for (long n = 1; n <= count; ++n) {
    // A stopped sort leaves nothing to list: the listing then ends at once, as after Q.
    if (StopRequested(console)) {
      stopped = true;
      break;
    }
    if (n <= firstHalf) AddKeyOf(records.Read(n), key, recordKey, keys);
    if (settings.showsReadingProgress) progress.Set(0, n);
  }
  progress.Show();
  if (stopped) {
    keys = SortKeys(key.keyWidth);
    secondHalf.reset();
  }
  ShowSortMessage(console, settings, "Begin Sort...");
  keys.Sort();
  const std::vector<std::size_t> order =
      secondHalf ? MergedOrder(std::move(keys), secondHalf->Sorted())
                 : MergedOrder(std::move(keys), SortKeys(key.keyWidth));
  std::vector<long> recordNumbers(order.size());
  for (std::size_t r = 0; r < order.size(); ++r) {
    recordNumbers[r] = static_cast<long>(order[r]) + 1;
  }
  ShowSortMessage(console, settings, "Done...");
  ShortPause(console);
  return recordNumbers;
}

}  // namespace duebook
