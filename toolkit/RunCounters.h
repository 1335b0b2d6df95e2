#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/NumberFormat.h"

namespace duebook {

class Console;

// The items a long run shows at every record: counters ("Reading Record#:  12 " at their
// place), the record it prints, its running totals. Formatting and writing an item costs more
// than reading or writing a record, and a terminal shows the screen at most some thirty times
// a second, so an item set is written about that often, and at once by Show, which the run
// calls before it shows anything else, sounds, pauses, asks or ends.
//
// What Show writes is what writing every text as it was set would have left: a text shorter
// than one set before it since the last Show leaves the end of the longer one standing, and the
// items are written in the order they were last set, so the cursor ends where it would have.
class RunCounters {
 public:
  struct Place {
    int row;
    int column;
    std::string_view label;  // written before every text of the item
    // Columns from column blanked before each write of the item, when it stands in a field
    // that other texts share (the message line): what clearing it before each number did.
    int width = 0;
  };

  RunCounters(Console& console, std::initializer_list<Place> places);

  // Sets item which (its place in the list) to the label and the number as FormatNumber
  // writes it.
  void Set(std::size_t which, long number);

  // Sets item which to the label and text.
  void SetText(std::size_t which, std::string_view text);

  // Writes every item set since it was last written.
  void Show();

 private:
  struct Counter {
    Place place;
    std::string shown;       // the label and the texts set since the last Show, each over the
                             // ones before it, but for the number pending
    std::size_t length = 0;  // of the label and the last text
    long setAt = 0;          // when it was last set, in sets; 0 once written
    // The last number set, formatted only when it is shown or a text goes over it: a pass sets
    // its counters at every record and shows them some thirty times a second.
    long pendingNumber = 0;
    bool numberPending = false;
  };

  // Writes the number pending into shown.
  void WritePending(Counter& counter);
  // Writes text into shown after the label, over what stood there, and returns where it ends.
  static std::size_t WriteOver(Counter& counter, std::string_view text);
  // Counts a set of counter, and shows the items when it is time to.
  void Touch(Counter& counter);

  Console& console_;
  std::vector<Counter> counters_;
  NumberText number_;
  long sets_ = 0;
  std::chrono::steady_clock::time_point shownAt_ = std::chrono::steady_clock::now();
};

}  // namespace duebook
