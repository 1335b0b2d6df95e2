#include "datafiles/RecordCsv.h"

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Money.h"
#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "platform/Cp437.h"

namespace duebook {
namespace {

std::string TextValue(std::string_view stored) {
  return Cp437ToUtf8(Unpadded(stored));
}

std::string Quoted(const std::string& value) {
  if (value.find_first_of(",\"") == std::string::npos && !value.starts_with(' ')) return value;
  std::string quoted = "\"";
  for (char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// One column for each field but the reserved bytes, headed by its name.
template <typename Record>
void WriteTable(std::istream& records, std::ostream& csv) {
  const std::vector<RecordField<Record>> columns = CsvColumns<Record>();
  std::string row;
  for (const RecordField<Record>& column : columns) {
    row += std::string(row.empty() ? "" : ",") + std::string(column.name);
  }
  csv << row << "\r\n";
  std::string bytes(Record::kLength, '\0');
  while (records.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    const Record record = Record::Unpack(bytes);
    row.clear();
    for (std::size_t n = 0; n < columns.size(); ++n) {
      const std::string& stored = record.*columns[n].text;
      if (n > 0) row += ",";
      row += columns[n].content == FieldContent::kMoney ? PlainAmountText(CentsValue(stored))
                                                        : Quoted(TextValue(stored));
    }
    csv << row << "\r\n";
  }
}

}  // namespace

const char* DataFileName(CsvFile file) {
  switch (file) {
    case CsvFile::kBills:
      return PayableRecord::kFileName;
    case CsvFile::kVendors:
      return VendorRecord::kFileName;
    case CsvFile::kHistory:
      break;
  }
  return HistoryRecord::kFileName;
}

void WriteRecordsAsCsv(CsvFile file, std::istream& records, std::ostream& csv) {
  if (file == CsvFile::kVendors) {
    WriteTable<VendorRecord>(records, csv);
  } else {
    WriteTable<PayableRecord>(records, csv);
  }
}

}  // namespace duebook
