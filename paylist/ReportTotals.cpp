#include "paylist/ReportTotals.h"

#include <limits>

namespace duebook {
namespace {

Cents Plus(Cents sum, Cents amount) {
  Cents result = 0;
  if (!__builtin_add_overflow(sum, amount, &result)) return result;
  return amount > 0 ? std::numeric_limits<Cents>::max() : std::numeric_limits<Cents>::min();
}

}  // namespace

void ReportTotals::Count(const PayableRecord& bill) {
  const Cents amount = CentsValue(bill.amountDue);
  total = Plus(total, amount);
  if (bill.payCode == "P") selected = Plus(selected, amount);
}

}  // namespace duebook
