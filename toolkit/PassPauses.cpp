/*
 * Cuts each requested pause to what may still be taken, waits that long, and adds it to the
 * operation's total and, after a record, to the pass's.
 */
#include "toolkit/PassPauses.h"

#include <algorithm>

#include "toolkit/Console.h"
#include "toolkit/Prompts.h"

namespace duebook {

OperationPauses::OperationPauses(Console& console, long records)
    : console_(console), long_(records > kFewRecords) {}

void OperationPauses::Pause() {
  Pause(console_.settings().shortPauseCount);
}

void OperationPauses::Pause(long counts) {
  Take(Allowed(counts));
}

long OperationPauses::Allowed(long counts) const {
  if (!long_) return counts;
  // After three pauses of 1000, 333 is left for a fourth; counts must not be negative, as
  // std::clamp needs its bounds in order.
  return std::clamp(kLongBudgetCounts - paused_, 0L, counts);
}

void OperationPauses::Take(long counts) {
  if (counts <= 0) return;
  duebook::Pause(console_, counts);
  paused_ += counts;
}

PassPauses::PassPauses(OperationPauses& operation)
    : PassPauses(operation, operation.console_.settings().shortPauseCount) {}

PassPauses::PassPauses(OperationPauses& operation, long counts)
    : operation_(operation), counts_(counts) {}

bool PassPauses::WillPause() const {
  if (operation_.IsLong()) return paused_ == 0 && operation_.Allowed(counts_) > 0;
  // At 1000 a record six pauses fit; a seventh would make 7000, over 6667.
  return paused_ + counts_ <= kBudgetCounts;
}

void PassPauses::AfterRecord() {
  if (!WillPause()) return;
  const long counts = operation_.Allowed(counts_);
  operation_.Take(counts);
  paused_ += counts;
}

}  // namespace duebook
