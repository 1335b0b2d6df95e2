#include "paylist/ReportTotals.h"

namespace duebook {

void ReportTotals::Count(std::string_view amountDue, char payCode) {
  const Cents amount = CentsValue(amountDue);
  total = AddCents(total, amount);
  if (payCode == 'P') selected = AddCents(selected, amount);
}

}  // namespace duebook
