#pragma once

#include <string_view>

namespace duebook {

// Whether a typed record number names a record of a file of count records, and if not, which
// refusal applies.
enum class RecordNumberCheck {
  kInFile,
  kBelowFirst,  // below 1: also an empty text, a letter or a negative number, which read as 0
  kPastLast,    // above count; with an empty file every number above 0
};

// When the typed value becomes a whole record number.
enum class RecordNumberRounding {
  kAfterCheck,   // compared as typed: 0.6 is below the first record, 3.4 of 3 past the last
  kBeforeCheck,  // rounded first: 0.6 names record 1, and 3.4 of 3 names record 3
};

struct CheckedRecordNumber {
  RecordNumberCheck check;
  long number = 0;  // from 1 to count, when in the file
};

// The numeric value of typed against 1..count, rounded to the nearest record, halves to the
// even one. Past the last is tested first, so that with an empty file a value between 0 and 1
// is past the last. No text, however large, is turned into a record number outside the file.
CheckedRecordNumber CheckRecordNumber(std::string_view typed, long count,
                                      RecordNumberRounding rounding);

}  // namespace duebook
