#pragma once

#include <istream>
#include <ostream>
#include <vector>

#include "datafiles/Records.h"

namespace duebook {

// The three data files a spreadsheet can take.
enum class CsvFile { kBills, kVendors, kHistory };

// The name of the data file (PAY.DAT, VEND.DAT, CHECKHST.DAT).
const char* DataFileName(CsvFile file);

// The columns of a layout's CSV, headed by the fields' names: every field but the reserved
// bytes, in stored order.
template <typename Record>
std::vector<RecordField<Record>> CsvColumns() {
  std::vector<RecordField<Record>> columns;
  for (const RecordField<Record>& field : Record::Fields()) {
    if (field.content != FieldContent::kReserved) columns.push_back(field);
  }
  return columns;
}

// Writes the records read from records (the bytes of the data file) to csv as a spreadsheet
// reads it: a header row of the layout's field names (the reserved bytes left out), then one
// row per whole record, deleted and coded ones included, in record order. Text is UTF-8 of the
// code page 437 bytes without the padding blanks (or zero bytes) at its end; a field with a
// comma, a quote or a blank at its start is quoted, its quotes doubled. Amounts are the
// values the programs use, to the cent (an amount typed "1,250.00" is 1.00, as its check
// prints it). Rows end with CR LF. A partial record at the end is left out, as the programs
// leave it out.
void WriteRecordsAsCsv(CsvFile file, std::istream& records, std::ostream& csv);

}  // namespace duebook
