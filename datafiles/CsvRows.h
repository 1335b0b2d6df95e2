#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace duebook {

// One row of a CSV text.
struct CsvRow {
  long line = 0;                   // the line of the text it starts on, counted from 1
  std::vector<std::string> cells;  // the values, their quotes taken away
  std::string fault;               // what is wrong with its quoting; empty when nothing is
};

// Reads the rows of a CSV text as spreadsheets write it: values parted by commas, rows ended by
// CR LF, LF or the end of the text. A value that starts with a double quote ends at the next
// lone one and may hold commas, line ends and doubled quotes; a quote inside a value that does
// not start with one is a plain character. A UTF-8 byte order mark before the first row is
// skipped, and an empty line is no row. The bytes of the values are kept as they are.
class CsvRowReader {
 public:
  explicit CsvRowReader(std::string_view text);

  // The next row into row, whose storage is reused; false after the last one.
  bool Next(CsvRow& row);

 private:
  // The length of the line end at at_ (LF, CR LF, or a CR that ends the text); 0 for none.
  std::size_t LineEndLength() const;
  // Reads one value into cell from at_ on, up to the comma or line end that follows it.
  void ReadValue(std::string& cell, std::string& fault);
  void ReadQuoted(std::string& cell, std::string& fault);

  std::string_view text_;
  std::size_t at_ = 0;
  long line_ = 1;
};

}  // namespace duebook
