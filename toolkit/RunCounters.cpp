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
  const std::size_t length = NumberText::WholeLength(number);
  if (length == 0) {
    SetText(which, number_.Format(static_cast<double>(number)));
    return;
  }
  Counter& counter = counters_.at(which);
  const std::size_t end = counter.place.label.size() + length;
  // A number pending that is no longer than this one is covered by it whole, unseen.
  if (counter.numberPending && counter.length > end) WritePending(counter);
  counter.pendingNumber = number;
  counter.numberPending = true;
  counter.length = end;
  Touch(counter);
}

void RunCounters::SetText(std::size_t which, std::string_view text) {
  Counter& counter = counters_.at(which);
  WritePending(counter);
  counter.length = WriteOver(counter, text);
  Touch(counter);
}

void RunCounters::WritePending(Counter& counter) {
  if (!counter.numberPending) return;
  counter.numberPending = false;
  WriteOver(counter, number_.Format(static_cast<double>(counter.pendingNumber)));
}

std::size_t RunCounters::WriteOver(Counter& counter, std::string_view text) {
  const std::size_t at = counter.place.label.size();
  const std::size_t end = at + text.size();
  if (counter.shown.size() < end) counter.shown.resize(end);
  text.copy(counter.shown.data() + at, text.size());
  return end;
}

void RunCounters::Touch(Counter& counter) {
  counter.setAt = ++sets_;
  if (sets_ % kSetsPerLook == 0 &&
      std::chrono::steady_clock::now() - shownAt_ >= kShowInterval) {
    Show();
  }
}

void RunCounters::Show() {
  std::vector<Counter*> due;
  for (Counter& counter : counters_) {
    if (counter.setAt != 0) due.push_back(&counter);
  }
  std::sort(due.begin(), due.end(),
            [](const Counter* a, const Counter* b) { return a->setAt < b->setAt; });
  for (Counter* counter : due) {
    WritePending(*counter);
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
