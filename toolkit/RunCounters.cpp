#include "toolkit/RunCounters.h"

#include <algorithm>
#include <string>

#include "datafiles/NumberFormat.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// How often the counters reach the screen while a run goes on, and how many sets pass between
// two looks at the clock, so that the look costs nothing beside a record.
constexpr std::chrono::steady_clock::duration kShowInterval = std::chrono::milliseconds(33);
constexpr long kSetsPerLook = 256;

}  // namespace

RunCounters::RunCounters(Console& console, std::initializer_list<Place> places)
    : console_(console) {
  for (const Place& place : places) counters_.push_back({place});
}

void RunCounters::Set(std::size_t which, long number) {
  Counter& counter = counters_.at(which);
  counter.number = number;
  counter.setAt = ++sets_;
  if (sets_ % kSetsPerLook == 0 && std::chrono::steady_clock::now() - shownAt_ >= kShowInterval) {
    Show();
  }
}

void RunCounters::Show() {
  std::vector<Counter*> pending;
  for (Counter& counter : counters_) {
    if (counter.setAt != 0) pending.push_back(&counter);
  }
  std::sort(pending.begin(), pending.end(),
            [](const Counter* a, const Counter* b) { return a->setAt < b->setAt; });
  for (Counter* counter : pending) {
    if (counter->place.width > 0) {
      BlankAt(console_, counter->place.row, counter->place.column, counter->place.width);
    }
    WriteAt(console_, counter->place.row, counter->place.column,
            std::string(counter->place.label) + FormatNumber(static_cast<double>(counter->number)));
    counter->setAt = 0;
  }
  shownAt_ = std::chrono::steady_clock::now();
}

}  // namespace duebook
