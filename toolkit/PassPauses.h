#pragma once

namespace duebook {

class Console;

// The deliberate pauses of one whole operation (a consolidation, a check run with its
// register): the pauses of its passes after records and its single pauses between steps. An
// operation of a few records pauses as it always has, so its counters can be read at every
// record; a longer one takes every pause from one budget of about a second, so that it still
// shows its counters standing for a moment yet ends promptly whatever its size.
class OperationPauses {
 public:
  // An operation over at most this many records pauses in full.
  static constexpr long kFewRecords = 10;
  // What a longer operation pauses in all: about one second at the idle loop's 0.3 ms a count.
  static constexpr long kLongBudgetCounts = 3333;

  // records: what the operation's passes go over, known before it starts.
  OperationPauses(Console& console, long records);

  // A single pause between two steps: the program's short pause, or counts. In a long
  // operation it is cut to what is left of the budget.
  void Pause();
  void Pause(long counts);

  bool IsLong() const { return long_; }
  // Whether a pause now would pause at all: always in a short operation.
  bool MayPause() const { return Allowed(1) > 0; }
  // What the operation has paused so far, in counts.
  long Paused() const { return paused_; }

 private:
  friend class PassPauses;

  // What a pause of counts may take now: all of them in a short operation, else what the
  // budget has left of them.
  long Allowed(long counts) const;
  void Take(long counts);

  Console& console_;
  bool long_;
  long paused_ = 0;
};

// The pauses of one pass of an operation after each record moved, written or printed. In a
// short operation the first records get the program's short pause in full, until the pass has
// paused about 2 seconds; in a long one the pass pauses after its first record only, within
// the operation's budget, so that the passes and single pauses after it keep their share.
class PassPauses {
 public:
  // The most a pass of a short operation pauses: about 2 seconds.
  static constexpr long kBudgetCounts = 6667;

  // One per pass; counts is the pause after each record (the program's short pause).
  explicit PassPauses(OperationPauses& operation);
  PassPauses(OperationPauses& operation, long counts);

  // The pause after one record, or none once the pass has had its share.
  void AfterRecord();

  // Whether the next AfterRecord pauses: a pass shows what must be seen before it.
  bool WillPause() const;

  // What the pass has paused so far, in counts.
  long Paused() const { return paused_; }

 private:
  OperationPauses& operation_;
  long counts_;
  long paused_ = 0;
};

}  // namespace duebook
