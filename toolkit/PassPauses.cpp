#include "toolkit/PassPauses.h"

#include "toolkit/Console.h"
#include "toolkit/Prompts.h"

namespace duebook {

PassPauses::PassPauses(Console& console)
    : PassPauses(console, console.settings().shortPauseCount) {}

PassPauses::PassPauses(Console& console, long counts) : console_(console), counts_(counts) {}

void PassPauses::AfterRecord() {
  if (paused_ + counts_ > kBudgetCounts) return;
  Pause(console_, counts_);
  paused_ += counts_;
}

}  // namespace duebook
