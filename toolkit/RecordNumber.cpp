/*
 * Reads typed text as a number and refuses it by range before any conversion.
 */
#include "toolkit/RecordNumber.h"

#include <cmath>

#include "datafiles/TextFields.h"

namespace duebook {

CheckedRecordNumber CheckRecordNumber(std::string_view typed, long count,
                                      RecordNumberRounding rounding) {
  double n = NumericValue(typed);
  if (rounding == RecordNumberRounding::kBeforeCheck) n = std::nearbyint(n);
  if (n > static_cast<double>(count)) return {RecordNumberCheck::kPastLast};
  if (n < 1) return {RecordNumberCheck::kBelowFirst};
  // Within 1..count rounding cannot leave the range: 4.5 of 5 gives 4.
  return {RecordNumberCheck::kInFile, static_cast<long>(std::nearbyint(n))};
}

}  // namespace duebook
