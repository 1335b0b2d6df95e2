/*
 * Builds and reads the ledger's records of checks. An entry is laid out once, as bytes copied
 * field by field from a packed bill, and the record form is unpacked from those same bytes, so
 * both follow one layout. The matching helpers decide how stored fields compare: blanks around a
 * check number do not count, while vendor and invoice must agree as stored.
 */
#include "datafiles/CheckLedger.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <span>
#include <string>

#include "datafiles/FieldBytes.h"
#include "datafiles/FileNames.h"
#include "datafiles/TextFields.h"

namespace duebook {

void AppendLedgerEntry(std::string& entries, std::string_view bill, long recordNumber,
                       std::string_view event) {
  using L = CheckLogRecord;
  using P = PayableRecord;
  const std::size_t at = entries.size();
  // Blanks fill the whole record first, so a field not set below, such as the reason, stays blank.
  entries.resize(at + L::kLength, ' ');
  // Taken after the resize, which may move the string's storage.
  const std::span<char> entry = std::span<char>(entries).subspan(at, L::kLength);
  SetFieldBytes<L, &L::checkNumber>(entry, FieldBytes<P, &P::checkNumber>(bill));
  SetFieldBytes<L, &L::date>(entry, FieldBytes<P, &P::datePaid>(bill));
  SetFieldBytes<L, &L::payee>(entry, FieldBytes<P, &P::vendorName>(bill));
  SetFieldBytes<L, &L::amount>(entry, FieldBytes<P, &P::paymentAmount>(bill));
  SetFieldBytes<L, &L::vendorNumber>(entry, FieldBytes<P, &P::vendorNumber>(bill));
  SetFieldBytes<L, &L::invoiceNumber>(entry, FieldBytes<P, &P::invoiceNumber>(bill));
  // Right-aligned in its ten places.
  char digits[24];
  const auto count = static_cast<std::size_t>(
      std::to_chars(std::begin(digits), std::end(digits), recordNumber).ptr - digits);
  // 7 has one digit and gets nine blanks; 12345678901 has eleven, gets none and is cut to its
  // first ten by the field.
  const std::size_t blanks = count < 10 ? 10 - count : 0;
  char number[34];
  std::fill_n(number, blanks, ' ');
  std::copy_n(digits, count, number + blanks);
  SetFieldBytes<L, &L::recordNumber>(entry, std::string_view(number, blanks + count));
  SetFieldBytes<L, &L::event>(entry, event);
}

CheckLogRecord LedgerEntry(const PayableRecord& bill, long recordNumber, std::string_view event) {
  std::string entry;
  AppendLedgerEntry(entry, bill.Pack(), recordNumber, event);
  return CheckLogRecord::Unpack(entry);
}

bool IsEvent(const CheckLogRecord& record, std::string_view event) {
  return record.event == FitField(event, record.event.size());
}

std::optional<long> CheckNumberValue(std::string_view field) {
  const std::string text = Trimmed(field);
  // Nine digits at most keep std::stol within a 32-bit long: " 500  " gives 500, while "12A" and a
  // blank field give nothing.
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
