#pragma once

namespace duebook {

class Console;

// The pause a pass over a file takes after each record moved, written or printed. The first
// records get the program's short pause in full, so the counters can be read on the screen;
// once about 2 seconds have been paused in the pass it pauses no more, so a pass over ten
// thousand records ends promptly instead of waiting for over an hour and a half.
class PassPauses {
 public:
  // The most a pass pauses: about 2 seconds at the idle loop's 0.3 ms a count.
  static constexpr long kBudgetCounts = 6667;

  // One per pass; counts is the pause after each record (the program's short pause).
  explicit PassPauses(Console& console);
  PassPauses(Console& console, long counts);

  // The pause after one record: taken whole while it keeps the pass within the budget, not
  // at all afterwards.
  void AfterRecord();

  // Whether the next AfterRecord pauses: a pass shows what it must be seen before it.
  bool WillPause() const { return paused_ + counts_ <= kBudgetCounts; }

  // What the pass has paused so far, in counts.
  long Paused() const { return paused_; }

 private:
  Console& console_;
  long counts_;
  long paused_ = 0;
};

}  // namespace duebook
