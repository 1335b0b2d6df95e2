#include "datafiles/RecordCsv.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Money.h"
#include "datafiles/Records.h"
#include "platform/Cp437.h"

namespace duebook {
namespace {

template <typename Record>
struct Column {
  const char* name;
  std::string Record::*field;
  bool amount = false;
};

const std::vector<Column<PayableRecord>>& BillColumns() {
  using R = PayableRecord;
  static const std::vector<Column<R>> columns = {
      {"vendorNumber", &R::vendorNumber},
      {"dueDate", &R::dueDate},
      {"invoiceNumber", &R::invoiceNumber},
      {"vendorName", &R::vendorName},
      {"address1", &R::address1},
      {"address2", &R::address2},
      {"city", &R::city},
      {"state", &R::state},
      {"zip", &R::zip},
      {"amountDue", &R::amountDue, true},
      {"accountNumber", &R::accountNumber},
      {"paymentAmount", &R::paymentAmount, true},
      {"datePaid", &R::datePaid},
      {"remittance1", &R::remittance1},
      {"remittance2", &R::remittance2},
      {"remittance3", &R::remittance3},
      {"remittance4", &R::remittance4},
      {"payCode", &R::payCode},
      {"checkNumber", &R::checkNumber},
  };
  return columns;
}

const std::vector<Column<VendorRecord>>& VendorColumns() {
  using R = VendorRecord;
  static const std::vector<Column<R>> columns = {
      {"vendorNumber", &R::vendorNumber},
      {"vendorName", &R::vendorName},
      {"address1", &R::address1},
      {"address2", &R::address2},
      {"city", &R::city},
      {"state", &R::state},
      {"zip", &R::zip},
      {"telephone", &R::telephone},
      {"accountNumber", &R::accountNumber},
  };
  return columns;
}

// "1250.00", "-12.50": what a spreadsheet reads as the number, with no currency sign or
// thousands comma to get in the way.
std::string DecimalText(Cents cents) {
  const std::uint64_t magnitude = cents < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(cents)
                                            : static_cast<std::uint64_t>(cents);
  std::string fraction = std::to_string(magnitude % 100);
  if (fraction.size() < 2) fraction.insert(0, 1, '0');
  return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

std::string TextValue(std::string_view stored) {
  const std::size_t end = stored.find_last_not_of(std::string_view(" \0", 2));
  return Cp437ToUtf8(stored.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string Quoted(const std::string& value) {
  if (value.find_first_of(",\"") == std::string::npos && !value.starts_with(' ')) return value;
  std::string quoted = "\"";
  for (char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

template <typename Record>
void WriteTable(const std::vector<Column<Record>>& columns, std::istream& records,
                std::ostream& csv) {
  std::string row;
  for (const Column<Record>& column : columns)
    row += std::string(row.empty() ? "" : ",") + column.name;
  csv << row << "\r\n";
  std::string bytes(Record::kLength, '\0');
  while (records.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    const Record record = Record::Unpack(bytes);
    row.clear();
    for (std::size_t n = 0; n < columns.size(); ++n) {
      const std::string& stored = record.*columns[n].field;
      if (n > 0) row += ",";
      row += columns[n].amount ? DecimalText(CentsValue(stored)) : Quoted(TextValue(stored));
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
    WriteTable(VendorColumns(), records, csv);
  } else {
    WriteTable(BillColumns(), records, csv);
  }
}

}  // namespace duebook
