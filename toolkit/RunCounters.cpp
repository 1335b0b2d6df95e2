#include "toolkit/RunCounters.h"

#include <algorithm>
#include <string>

#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// How often the items reach the screen while a run goes on, and how many sets pass between
// two looks at the clock, so that the look costs nothing beside a record.
constexpr std::chrono::steady_clock::duration kShowInterval = std::chrono::milliseconds(33);
constexpr long kSetsPerLook = 256;

}  // namespace

RunCounters::RunCounters(Console& console, std::initializer_list<Place> places)
    : console_(console) {
  for (const Place& place : places) counters_.push_back({place, std::string(place.label)});
}

void RunCounters::Set(std::size_t which, long number) {
  SetText(which, number_.Format(static_cast<double>(number)));
}

void RunCounters::SetText(std::size_t which, std::string_view text) {
  Counter& counter = counters_.at(which);
  const std::size_t at = counter.place.label.size();
  const std::size_t length = at + text.size();
  if (counter.shown.size() < length) counter.shown.resize(length);
  text.copy(counter.shown.data() + at, text.size());
  counter.length = length;
  counter.setAt = ++sets_;
  if (sets_ % kSetsPerLook == 0 &&
      std::chrono::steady_clock::now() - shownAt_ >= kShowInterval) {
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
    const Place& place = counter->place;
    if (place.width > 0) {
      // Blanked before each text, so only the last one shows.
      BlankAt(console_, place.row, place.column, place.width);
      counter->shown.resize(counter->length);
    }
    const std::string_view shown = counter->shown;
    WriteAt(console_, place.row, place.column, shown);
    // Written again up to the last text, so that the cursor stands behind it.
    if (counter->length < shown.size()) {
      WriteAt(console_, place.row, place.column, shown.substr(0, counter->length));
    }
    counter->shown.resize(place.label.size());
    counter->setAt = 0;
  }
  shownAt_ = std::chrono::steady_clock::now();
}

}  // namespace duebook
