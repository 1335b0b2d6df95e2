#pragma once

#include "datafiles/Money.h"

namespace duebook {

// The running totals of a report in whole cents, so a year of bills sums to the cent. A sum
// beyond the cents' range is held at the largest amount either way instead of wrapping.
struct ReportTotals {
  Cents total = 0;
  Cents selected = 0;  // the bills coded "P"

  // Adds a counted bill: its amount due (CentsValue of the stored text) and its pay code
  // upper-cased.
  void Count(Cents amountDue, char payCode);
};

}  // namespace duebook
