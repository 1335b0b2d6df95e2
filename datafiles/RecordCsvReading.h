#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/CsvRows.h"

namespace duebook {

// What cannot be taken from a CSV file of records: a value, or the header or a row as a whole.
struct CsvProblem {
  long line = 0;
  // For a value: its column's name, the value as the file has it, and why, said of the value
  // ("is not a plain amount ..."). For the header or a row: no column, and a reason that says
  // it whole; of a column of the header, the value is the column's name.
  std::string column;
  std::string value;
  std::string reason;
};

// The form a value of a record must have beyond fitting its field.
enum class ValueForm {
  kText,          // any text
  kAmount,        // a plain amount (IsPlainAmount): "1250.00", "-12.5"
  kDate,          // a date as the form asks for it: "MM/DD/YY"
  kPaidDate,      // the same, or the check run's "MM-DD-YYYY"
  kPayCode,       // P, N, X, Z or D, in either case
  kVendorNumber,  // a letter or a digit, then one to four digits, not all zero: "V0012"
};

// The records of a CSV file of one layout (PayableRecord or VendorRecord), as duebook export
// writes them: a header row of the layout's field names in any order, then one record per row.
// Each value is taken as the record's form would take it, never cut or changed: UTF-8 whose
// characters all have a code page 437 byte (no control characters), no wider than its field,
// and of the field's form where it has one (RecordCsvReading.cpp: amounts, dates, pay codes,
// vendor numbers). A field whose column the file leaves out, or whose value is empty, is blank
// as an empty form leaves it; the reserved bytes are zero.
template <typename Record>
class CsvRecordReader {
 public:
  // Reads the header row of text. A column the layout does not have, a column named twice, a
  // required one missing (the vendor number, and a bill's amount due) and a text without a
  // header are problems of line 1, and then no row is read.
  explicit CsvRecordReader(std::string_view text);

  const std::vector<CsvProblem>& HeaderProblems() const { return headerProblems_; }

  // The next row: record receives the bytes of the record it makes (the values with problems
  // left blank), line its line, and problems what is wrong with it, added at the end. False
  // after the last row, and at once when the header has problems.
  bool Next(std::string& record, long& line, std::vector<CsvProblem>& problems);

 private:
  struct Column {
    std::string_view name;
    std::size_t offset;
    std::size_t width;
    ValueForm form;
  };

  CsvRowReader rows_;
  CsvRow row_;
  std::vector<Column> columns_;  // one per value of a row, in the file's order
  std::vector<CsvProblem> headerProblems_;
  std::string emptyRecord_;
  std::string bytes_;  // the code page 437 bytes of the value being read
};

}  // namespace duebook
