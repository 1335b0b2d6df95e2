#pragma once

#include "datafiles/Money.h"
#include "datafiles/Records.h"

namespace duebook {

// The running totals of a report in whole cents, so a year of bills sums to the cent. A sum
// beyond the cents' range is held at the largest amount either way instead of wrapping.
struct ReportTotals {
  Cents total = 0;
  Cents selected = 0;  // the bills coded "P"

  // Adds a counted bill whose pay code has been upper-cased.
  void Count(const PayableRecord& bill);
};

}  // namespace duebook
