#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace duebook {

class Console;

// The counters a long run shows as it goes ("Reading Record#:  12 " at its place). Formatting
// and writing a counter costs more than reading or writing a record, and a terminal shows the
// screen at most some thirty times a second, so a number set is written about that often, and
// at once by Show, which the run calls before it shows anything else, pauses, asks or ends.
// Within a run a counter only grows, so its last text covers every earlier one; the counters
// are written in the order they were set, so the cursor ends where it would have.
class RunCounters {
 public:
  struct Place {
    int row;
    int column;
    std::string_view label;
    // Columns from column blanked before each write of the counter, when it stands in a field
    // that other texts share (the message line): what clearing it before each number did.
    int width = 0;
  };

  RunCounters(Console& console, std::initializer_list<Place> places);

  // Sets counter which (its place in the list) to number.
  void Set(std::size_t which, long number);

  // Writes every counter set since it was last written.
  void Show();

 private:
  struct Counter {
    Place place;
    long number = 0;
    long setAt = 0;  // when it was set, in Set calls; 0 once written
  };

  Console& console_;
  std::vector<Counter> counters_;
  long sets_ = 0;
  std::chrono::steady_clock::time_point shownAt_ = std::chrono::steady_clock::now();
};

}  // namespace duebook
