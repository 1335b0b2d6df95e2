#include "datafiles/CheckLedger.h"

#include <string>

#include "datafiles/FileNames.h"
#include "datafiles/TextFields.h"

namespace duebook {

CheckLogRecord LedgerEntry(const PayableRecord& bill, long recordNumber, std::string_view event) {
  CheckLogRecord entry;
  entry.checkNumber = bill.checkNumber;
  entry.date = bill.datePaid;
  entry.payee = bill.vendorName;
  entry.amount = bill.paymentAmount;
  entry.vendorNumber = bill.vendorNumber;
  entry.invoiceNumber = bill.invoiceNumber;
  const std::string number = std::to_string(recordNumber);
  entry.recordNumber = std::string(number.size() < 10 ? 10 - number.size() : 0, ' ') + number;
  entry.event = std::string(event);
  return entry;
}

bool IsEvent(const CheckLogRecord& record, std::string_view event) {
  return record.event == FitField(event, record.event.size());
}

std::optional<long> CheckNumberValue(std::string_view field) {
  const std::string text = Trimmed(field);
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stol(text);
}

bool PaidByCheck(const PayableRecord& bill, const CheckLogRecord& entry) {
  return Trimmed(bill.checkNumber) == Trimmed(entry.checkNumber) &&
         bill.vendorNumber == entry.vendorNumber && bill.invoiceNumber == entry.invoiceNumber;
}

std::vector<CheckLogRecord> ReadLedger(FileSystem& files) {
  if (!files.Exists(filenames::kCheckLog)) return {};
  CheckLogFile ledger(files);
  RecordPassReader<CheckLogRecord> reader(ledger);
  std::vector<CheckLogRecord> records;
  records.reserve(static_cast<std::size_t>(reader.Count()));
  for (long n = 1; n <= reader.Count(); ++n) records.push_back(reader.Read(n));
  return records;
}

}  // namespace duebook
