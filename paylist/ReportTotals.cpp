#include "paylist/ReportTotals.h"

namespace duebook {

void ReportTotals::Count(const PayableRecord& bill) {
  const Cents amount = CentsValue(bill.amountDue);
  total = AddCents(total, amount);
  if (bill.payCode == "P") selected = AddCents(selected, amount);
}

}  // namespace duebook
