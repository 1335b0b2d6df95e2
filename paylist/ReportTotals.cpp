/*
 * Keeps two sums side by side: a bill coded 'P' counts in both, any other in total alone.
 */
#include "paylist/ReportTotals.h"

namespace duebook {

void ReportTotals::Count(Cents amountDue, char payCode) {
  total = AddCents(total, amountDue);
  if (payCode == 'P') selected = AddCents(selected, amountDue);
}

}  // namespace duebook
