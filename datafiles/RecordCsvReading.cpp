/*
 * Turns the rows of a CSV text into packed bill or vendor records and gathers what is wrong with
 * them as a list of problems. The constructor reads the header row and builds columns_, which ties
 * each cell position to a field's offset, width and form. Next then takes one row at a time,
 * converts each value from UTF-8 to code page 437, checks its length and form, and copies it into
 * a blank record. One problem in the header is enough to make Next return false from the start.
 */
#include "datafiles/RecordCsvReading.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/RecordCsv.h"
#include "datafiles/Records.h"
#include "datafiles/StoredDate.h"
#include "platform/Cp437.h"

namespace duebook {
namespace {

// Fields are told apart by their member pointers, not by their column names. The bill-only members
// are compared under if constexpr, which keeps them out of the vendor instantiation.
template <typename Record>
ValueForm FormOf(const RecordField<Record>& field) {
  if (field.content == FieldContent::kMoney) return ValueForm::kAmount;
  if (field.text == &Record::vendorNumber) return ValueForm::kVendorNumber;
  if constexpr (std::is_same_v<Record, PayableRecord>) {
    if (field.text == &PayableRecord::dueDate) return ValueForm::kDate;
    if (field.text == &PayableRecord::datePaid) return ValueForm::kPaidDate;
    if (field.text == &PayableRecord::payCode) return ValueForm::kPayCode;
  }
  return ValueForm::kText;
}

// The vendor number, and a bill's amount due: a file without them is no file of records.
template <typename Record>
bool IsRequired(const RecordField<Record>& field) {
  if (field.text == &Record::vendorNumber) return true;
  if constexpr (std::is_same_v<Record, PayableRecord>) {
    return field.text == &PayableRecord::amountDue;
  }
  return false;
}

template <typename Record>
constexpr std::string_view kRecordsName =
    std::is_same_v<Record, PayableRecord> ? "bills" : "vendors";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// True for an empty text as well, so a caller that needs a digit checks the length itself.
bool AreDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsDigit);
}

// A date stored in one of forms that names a day of the calendar.
bool IsDateOf(std::string_view text, std::initializer_list<DateForm> forms) {
  const std::optional<StoredDate> date = ReadStoredDate(text);
  return date && IsCalendarDay(*date) &&
         std::find(forms.begin(), forms.end(), date->form) != forms.end();
}

// V0012 passes: a letter, then 0012, which has a digit other than zero. V fails on its length,
// V000 because its number is all zeros, and A12345 because it has six characters.
bool IsVendorNumber(std::string_view text) {
  if (text.size() < 2 || text.size() > 5) return false;
  const char first = text.front();
  const bool letterOrDigit =
      IsDigit(first) || (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  const std::string_view number = text.substr(1);
  return letterOrDigit && AreDigits(number) &&
         number.find_first_not_of('0') != std::string_view::npos;
}

// Why a value of the code page 437 bytes text does not have its form; nothing when it does.
// An empty value is blank, as an empty form leaves the field, and has every form.
std::optional<std::string> FormFault(ValueForm form, std::string_view text) {
  if (text.empty()) return std::nullopt;
  switch (form) {
    case ValueForm::kText:
      return std::nullopt;
    case ValueForm::kAmount:
      if (IsPlainAmount(text)) return std::nullopt;
      // The message shows the value the money parser makes of the text, so that 1,250.00 is
      // reported together with the 1.00 it would become.
      return "is not a plain amount (digits with at most one point and two decimals, no $ or "
             "thousands comma): the system would read it as " +
             PlainAmountText(CentsValue(text));
    case ValueForm::kDate:
      if (IsDateOf(text, {DateForm::kSlashShortYear})) return std::nullopt;
      return std::string("is not a date of the form MM/DD/YY");
    case ValueForm::kPaidDate:
      if (IsDateOf(text, {DateForm::kSlashShortYear, DateForm::kDashedLongYear})) {
        return std::nullopt;
      }
      return std::string(
          "is not a date of the form MM/DD/YY, or MM-DD-YYYY as the check run "
          "writes it");
    case ValueForm::kPayCode:
      // The length is tested first because the search looks at the first character alone; without
      // it PX would pass as P.
      if (text.size() == 1 &&
          std::string_view("PNXZDpnxzd").find(text.front()) != std::string_view::npos) {
        return std::nullopt;
      }
      return std::string("is not a pay code: P, N, X, Z, D or empty");
    case ValueForm::kVendorNumber:
      if (IsVendorNumber(text)) return std::nullopt;
      return std::string(
          "is not a vendor number that the lookup finds: a letter or a digit, "
          "then one to four digits, not all zero (V0012)");
  }
  return std::nullopt;
}

bool IsPrintableAscii(char c) {
  return c >= 0x20 && c < 0x7F;
}

// The code page 437 bytes of a UTF-8 value: the value itself when it is printable ASCII, as
// nearly every value is, else its bytes made in bytes; why not, when a character has none.
std::optional<std::string> ToCp437(std::string_view utf8, std::string& bytes,
                                   std::string_view& text) {
  // text ends up viewing either utf8 or bytes, so both must outlive it, and the next call that
  // refills bytes invalidates it.
  text = utf8;
  if (std::all_of(utf8.begin(), utf8.end(), IsPrintableAscii)) return std::nullopt;
  bytes.clear();
  for (std::size_t at = 0; at < utf8.size();) {
    if (IsPrintableAscii(utf8[at])) {
      bytes += utf8[at++];
      continue;
    }
    // ReadUtf8Character moves at past the character; start keeps its beginning, so the message can
    // quote its bytes.
    const std::size_t start = at;
    const std::optional<char32_t> character = ReadUtf8Character(utf8, at);
    if (!character) return std::string("is not UTF-8 text (save the file as UTF-8)");
    if (*character < 0x20 || *character == 0x7F) {
      return std::string("holds a control character (a tab or a line end), which no field takes");
    }
    const std::optional<std::uint8_t> byte = UnicodeToCp437(*character);
    if (!byte) {
      return "holds the character " + std::string(utf8.substr(start, at - start)) +
             ", which code page 437 does not have";
    }
    bytes += static_cast<char>(*byte);
  }
  text = bytes;
  return std::nullopt;
}

std::string ColumnList(const std::string& records, const std::vector<std::string_view>& names) {
  std::string list;
  for (std::string_view name : names) {
    list += std::string(list.empty() ? "" : ", ") + std::string(name);
  }
  return records + " have the columns " + list;
}

}  // namespace

// Cells are matched to fields by exact name, in whatever order the file has them. Checking goes on
// after a bad name, so one attempt reports as many header problems as it can.
template <typename Record>
CsvRecordReader<Record>::CsvRecordReader(std::string_view text)
    : rows_(text), emptyRecord_(Record{}.Pack()) {
  const std::vector<RecordField<Record>> fields = CsvColumns<Record>();
  std::vector<std::string_view> names;
  for (const RecordField<Record>& field : fields) names.push_back(field.name);
  const auto refuse = [this](std::string_view name, std::string reason) {
    headerProblems_.push_back({1, "", std::string(name), std::move(reason)});
  };

  if (!rows_.Next(row_)) {
    refuse("",
           "the file holds no header row: its first row names the columns, as duebook "
           "export writes them");
    return;
  }
  const std::string records(kRecordsName<Record>);
  std::vector<bool> seen(fields.size(), false);
  for (const std::string& cell : row_.cells) {
    const auto found = std::find(names.begin(), names.end(), cell);
    if (found == names.end()) {
      refuse(cell,
             "\"" + cell + "\" is not a column of " + records + ": " + ColumnList(records, names));
      continue;
    }
    const auto n = static_cast<std::size_t>(found - names.begin());
    // A repeated column is still added below, which does no harm because the refusal keeps Next
    // from reading a row.
    if (seen[n]) refuse(cell, "the column " + cell + " is named twice");
    seen[n] = true;
    const RecordField<Record>& field = fields[n];
    // columns_ follows the order of the header's cells, not the stored order, so cell n of a later
    // row belongs to columns_[n].
    columns_.push_back({field.name, field.offset, field.width, FormOf(field)});
  }
  for (std::size_t n = 0; n < fields.size(); ++n) {
    // A missing column that is not required is no problem: its field keeps the bytes of
    // emptyRecord_ in every record.
    if (!seen[n] && IsRequired(fields[n])) {
      refuse(fields[n].name,
             "no column " + std::string(fields[n].name) + ", which " + records + " need");
    }
  }
  if (!row_.fault.empty()) refuse("", "the header row has " + row_.fault);
}

// True means that a row was read, not that it is good: the caller must see whether problems has
// grown before using record. New problems are added to those already in the list.
template <typename Record>
bool CsvRecordReader<Record>::Next(std::string& record, long& line,
                                   std::vector<CsvProblem>& problems) {
  if (!headerProblems_.empty() || !rows_.Next(row_)) return false;
  line = row_.line;
  // Starting from the blank record matters because a value overwrites only as many bytes as it
  // has; the rest of its field, and the fields without a column, keep their blank content.
  record = emptyRecord_;
  if (!row_.fault.empty()) {
    problems.push_back({line, "", "", "the row has " + row_.fault});
    return true;
  }
  // The loop below indexes cells and columns_ with the same n, so their sizes must agree before it
  // starts.
  if (row_.cells.size() != columns_.size()) {
    problems.push_back({line, "", "",
                        "the row has " + std::to_string(row_.cells.size()) +
                            " values, and the header " + std::to_string(columns_.size()) +
                            " columns"});
    return true;
  }
  for (std::size_t n = 0; n < columns_.size(); ++n) {
    const Column& column = columns_[n];
    const std::string& value = row_.cells[n];
    std::string_view text;
    std::optional<std::string> fault = ToCp437(value, bytes_, text);
    // The length is counted after conversion, one byte to a character: Café is five bytes of UTF-8
    // but fits a field of four. A longer value would run into the next field when copied.
    if (!fault && text.size() > column.width) {
      fault = "is " + std::to_string(text.size()) + " characters long, and the field holds " +
              std::to_string(column.width);
    }
    if (!fault) fault = FormFault(column.form, text);
    // FormFault lets an empty value pass for every form, so the vendor number is the one field
    // whose emptiness is caught here; an empty amount due is accepted.
    if (!fault && text.empty() && column.form == ValueForm::kVendorNumber) {
      fault = "is empty: every one of the " + std::string(kRecordsName<Record>) +
              " needs its vendor number";
    }
    if (fault) {
      // The faulty value is reported as the file has it and is not copied, and the loop goes on,
      // so one row can give several problems.
      problems.push_back({line, std::string(column.name), value, std::move(*fault)});
    } else {
      std::copy(text.begin(), text.end(), record.begin() + static_cast<long>(column.offset));
    }
  }
  return true;
}

// The member templates are defined in this source file, so a reader for another record type needs
// its own instantiation here to link.
template class CsvRecordReader<PayableRecord>;
template class CsvRecordReader<VendorRecord>;

}  // namespace duebook
