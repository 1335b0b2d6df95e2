#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "datafiles/FileNames.h"
#include "datafiles/RecordBlocks.h"
#include "datafiles/RecordFile.h"

namespace duebook {

// The record layouts. Every field is fixed-width text; a record is unpacked into its
// field texts (full width, blanks included) after a read and packed whole before a write.
// Packing pads or cuts each field; the reserved bytes are written back exactly as they were
// read. Unpack reads a buffer shorter than the record as if zero bytes followed, as a read
// beyond the end of a file gives them. docs/record-formats.md describes the layouts byte by
// byte.

// What a field holds, for a reader of whole records such as the CSV export.
enum class FieldContent { kText, kMoney, kReserved };

// One field of a record layout: its name, the member that holds it, where it lies in the
// record and what it holds.
template <typename Record>
struct RecordField {
  std::string_view name;
  std::string Record::*text;
  std::size_t offset;
  std::size_t width;
  FieldContent content = FieldContent::kText;
};

// The field of member in Record's layout; std::invalid_argument for a member of none.
template <typename Record>
RecordField<Record> FieldOf(std::string Record::*member);

// The bytes of a field in a record's bytes: the field's text as Unpack gives it.
template <typename Record>
std::string_view BytesOf(std::string_view record, const RecordField<Record>& field) {
  return record.substr(field.offset, field.width);
}

// One bill of PAY.DAT (453 bytes).
struct PayableRecord {
  static constexpr std::size_t kLength = 453;
  static constexpr std::size_t kReservedLength = 20;
  static constexpr const char* kFileName = filenames::kPayables;

  std::string vendorNumber;   // offset 0, width 5
  std::string dueDate;        // 5, 8
  std::string invoiceNumber;  // 13, 25
  std::string vendorName;     // 38, 30
  std::string address1;       // 68, 30
  std::string address2;       // 98, 30
  std::string city;           // 128, 22
  std::string state;          // 150, 2
  std::string zip;            // 152, 10
  std::string amountDue;      // 162, 12
  std::string accountNumber;  // 174, 30
  std::string paymentAmount;  // 204, 12
  std::string datePaid;       // 216, 10
  std::string remittance1;    // 226, 50
  std::string remittance2;    // 276, 50
  std::string remittance3;    // 326, 50
  std::string remittance4;    // 376, 50
  // 426, 20: zero bytes in a new record; written back exactly as read
  std::string reserved = std::string(kReservedLength, '\0');
  std::string payCode;      // 446, 1
  std::string checkNumber;  // 447, 6

  static PayableRecord Unpack(std::string_view bytes);
  std::string Pack() const;
  // The fields in stored order, the reserved bytes included.
  static std::span<const RecordField<PayableRecord>> Fields();
};

// One paid bill of CHECKHST.DAT: the layout of a payable, in its own file.
struct HistoryRecord : PayableRecord {
  static constexpr const char* kFileName = filenames::kHistory;

  HistoryRecord() = default;
  explicit HistoryRecord(const PayableRecord& payable) : PayableRecord(payable) {}
  static HistoryRecord Unpack(std::string_view bytes) {
    return HistoryRecord(PayableRecord::Unpack(bytes));
  }
};

// One vendor of VEND.DAT (180 bytes). The account number is stored last although every screen
// shows it second.
struct VendorRecord {
  static constexpr std::size_t kLength = 180;
  static constexpr const char* kFileName = filenames::kVendors;

  std::string vendorNumber;   // 0, 5
  std::string vendorName;     // 5, 30
  std::string address1;       // 35, 30
  std::string address2;       // 65, 30
  std::string city;           // 95, 22
  std::string state;          // 117, 2
  std::string zip;            // 119, 10
  std::string telephone;      // 129, 21
  std::string accountNumber;  // 150, 30

  static VendorRecord Unpack(std::string_view bytes);
  std::string Pack() const;
  // The fields in stored order.
  static std::span<const RecordField<VendorRecord>> Fields();

  // Marked deleted: the name starts with the seven upper-case letters "DELETED".
  bool IsDeleted() const;
  // The same mark read from a vendor's bytes, as a pass over the file looks at it.
  static bool IsDeletedRecord(std::string_view bytes);
  // The number the lookup matches (LookupNumberOf the vendor number).
  double LookupNumber() const;
  // The width of one of the nine fields (std::invalid_argument for a null member).
  static std::size_t WidthOf(std::string VendorRecord::*field);
};

// Record 1 of CONFIG.DAT (118 bytes).
struct ConfigRecord {
  static constexpr std::size_t kLength = 118;
  static constexpr std::size_t kReservedLength = 12;
  static constexpr const char* kFileName = filenames::kConfig;

  std::string colourSetting;    // 0, 3: "YES" or "NO "
  std::string soundSetting;     // 3, 3
  std::string addressLine1;     // 6, 25
  std::string addressLine2;     // 31, 25
  std::string addressLine3;     // 56, 25
  std::string telephoneNumber;  // 81, 25
  // 106, 12: kept as read
  std::string reserved = std::string(kReservedLength, '\0');

  static ConfigRecord Unpack(std::string_view bytes);
  std::string Pack() const;

  // The common setting test: the field reads "YES" exactly.
  bool ColourOn() const { return colourSetting == "YES"; }
  bool SoundOn() const { return soundSetting == "YES"; }
};

// Record 1 of OPTION.DAT (4 bytes): where the instructions go.
struct OptionRecord {
  static constexpr std::size_t kLength = 4;
  static constexpr const char* kFileName = filenames::kOption;

  std::string printSetting;                   // 0, 3: "YES" printer, "NO " screen
  std::string unused = std::string(1, '\0');  // 3, 1: kept as read

  static OptionRecord Unpack(std::string_view bytes);
  std::string Pack() const;
};

// One event of a check number in CHECKLOG.DAT (146 bytes), the check ledger, which is only
// ever appended to: a check printed and recorded, spoiled, or voided later.
struct CheckLogRecord {
  static constexpr std::size_t kLength = 146;
  static constexpr const char* kFileName = filenames::kCheckLog;

  std::string checkNumber;    // 0, 6: as the bill's field stores it, " 500  "
  std::string date;           // 6, 10: the run date, or the day of the void
  std::string payee;          // 16, 30
  std::string amount;         // 46, 12
  std::string vendorNumber;   // 58, 5
  std::string invoiceNumber;  // 63, 25
  std::string recordNumber;   // 88, 10: the bill's record number in PAY.DAT, right-aligned
  std::string event;          // 98, 8: "printed", "spoiled" or "voided"
  std::string reason;         // 106, 40: why a check was voided

  static CheckLogRecord Unpack(std::string_view bytes);
  std::string Pack() const;
  static std::span<const RecordField<CheckLogRecord>> Fields();
};

// A record file opened with the length of its record type, so that no file is ever opened
// with another record's length.
template <typename Record>
class TypedRecordFile {
 public:
  explicit TypedRecordFile(FileSystem& files) : file_(files, Record::kFileName, Record::kLength) {}

  long Count() { return file_.Count(); }
  Record Read(long n) { return Record::Unpack(file_.Read(n)); }
  void Write(long n, const Record& record) { file_.Write(n, record.Pack()); }
  void Append(const Record& record) { file_.Write(file_.Count() + 1, record.Pack()); }
  // The same, durable on return whole (RecordFile::WriteDurably).
  void WriteDurably(long n, const Record& record) { file_.WriteDurably(n, record.Pack()); }
  void AppendDurably(const Record& record) { WriteDurably(file_.Count() + 1, record); }
  void Truncate(long count) { file_.Truncate(count); }
  void Sync() { file_.Sync(); }
  // The untyped file, for the block reader and writer of a pass.
  RecordFile& Records() { return file_; }

 private:
  RecordFile file_;
};

// A pass reading the records of a typed file in ascending order (RecordBlockReader).
template <typename Record>
class RecordPassReader {
 public:
  explicit RecordPassReader(TypedRecordFile<Record>& file) : reader_(file.Records()) {}
  long Count() const { return reader_.Count(); }
  Record Read(long n) { return Record::Unpack(reader_.Read(n)); }

 private:
  RecordBlockReader reader_;
};

// A pass appending records to a typed file (RecordBlockWriter).
template <typename Record>
class RecordPassWriter {
 public:
  explicit RecordPassWriter(TypedRecordFile<Record>& file) : writer_(file.Records()) {}
  long Count() const { return writer_.Count(); }
  void Append(const Record& record) { writer_.Append(record.Pack()); }
  void Flush() { writer_.Flush(); }
  void Sync() { writer_.Sync(); }

 private:
  RecordBlockWriter writer_;
};

template <typename Record>
RecordField<Record> FieldOf(std::string Record::*member) {
  for (const RecordField<Record>& field : Record::Fields()) {
    if (field.text == member) return field;
  }
  throw std::invalid_argument("not a field of the record's layout");
}

using PayablesFile = TypedRecordFile<PayableRecord>;
using HistoryFile = TypedRecordFile<HistoryRecord>;
using VendorFile = TypedRecordFile<VendorRecord>;
using ConfigFile = TypedRecordFile<ConfigRecord>;
using OptionFile = TypedRecordFile<OptionRecord>;
using CheckLogFile = TypedRecordFile<CheckLogRecord>;

// Record 1 of CONFIG.DAT. A file that holds no record yet reads as blank fields with zero
// reserved bytes: no setting is on, and a payer line never written prints as blanks.
ConfigRecord ReadConfiguration(ConfigFile& file);

}  // namespace duebook
