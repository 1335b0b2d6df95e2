#include "datafiles/CheckRunJournal.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "datafiles/FieldBytes.h"
#include "datafiles/FileNames.h"
#include "datafiles/JournalFields.h"
#include "datafiles/Records.h"

namespace duebook {
namespace {

// The fields a payment changes, in the order UnpaidBytes keeps them.
const std::array<RecordField<PayableRecord>, 3>& PaidFields() {
  static const std::array<RecordField<PayableRecord>, 3> fields = {
      FieldOf(&PayableRecord::datePaid), FieldOf(&PayableRecord::payCode),
      FieldOf(&PayableRecord::checkNumber)};
  return fields;
}

// The journal: its word and the number of checks in ten digits, CR LF; for each check its
// record number in ten digits, a blank, its check number field, a blank, the bytes kept of
// the bill, CR LF; then the check sum of all that in eight hex digits, CR LF. A run writes
// the bill's UnpaidBytes; a journal of the form before them kept each bill's 453 bytes whole.
struct JournalForm {
  std::string_view word;
  std::size_t billBytes;
};
constexpr std::size_t kGroupWordLength = 9;
constexpr JournalForm kUnpaidForm{"CHECKPAY ", kUnpaidBytesLength};
constexpr JournalForm kWholeBillForm{"CHECKRUN ", PayableRecord::kLength};

constexpr std::size_t kJournalCheckNumberWidth = 6;
constexpr std::size_t kGroupHeadLength = kGroupWordLength + kTenDigits + 2;
constexpr std::size_t kGroupSumLength = 8 + 2;
static_assert(kUnpaidForm.word.size() == kGroupWordLength &&
              kWholeBillForm.word.size() == kGroupWordLength);

constexpr std::size_t EntryLength(const JournalForm& form) {
  return kTenDigits + 1 + kJournalCheckNumberWidth + 1 + form.billBytes + 2;
}

// Laid out in one string of the journal's whole length, as a run lays one out for every group.
std::string GroupJournalText(const std::vector<GroupedCheck>& checks) {
  std::string text;
  text.reserve(kGroupHeadLength + checks.size() * EntryLength(kUnpaidForm) + kGroupSumLength);
  text.append(kUnpaidForm.word).append(TenDigits(static_cast<long>(checks.size())));
  text.append("\r\n");
  for (const GroupedCheck& check : checks) {
    if (check.unpaid.size() != kUnpaidBytesLength) {
      throw std::invalid_argument("a grouped check's unpaid bytes are not 17 bytes");
    }
    text.append(TenDigits(check.recordNumber)).append(1, ' ').append(check.checkNumber);
    text.append(1, ' ').append(check.unpaid).append("\r\n");
  }
  return text.append(CheckSumText(text)).append("\r\n");
}

// The group a journal of form holds in bytes; nothing when they are not a whole journal of it.
std::optional<std::vector<GroupedCheck>> GroupIn(std::string_view bytes, const JournalForm& form) {
  if (bytes.size() < kGroupHeadLength || !bytes.starts_with(form.word)) return std::nullopt;
  const std::optional<long> count = TenDigitsValue(bytes.substr(kGroupWordLength, kTenDigits));
  if (!count) return std::nullopt;
  const std::size_t entryLength = EntryLength(form);
  const std::size_t sumAt = kGroupHeadLength + static_cast<std::size_t>(*count) * entryLength;
  if (bytes.size() < sumAt + kGroupSumLength ||
      bytes.substr(sumAt, kGroupSumLength) != CheckSumText(bytes.substr(0, sumAt)) + "\r\n") {
    return std::nullopt;
  }
  std::vector<GroupedCheck> checks;
  for (std::size_t at = kGroupHeadLength; at < sumAt; at += entryLength) {
    const std::string_view entry = bytes.substr(at, entryLength);
    const std::optional<long> recordNumber = TenDigitsValue(entry.substr(0, kTenDigits));
    if (!recordNumber || *recordNumber < 1) return std::nullopt;
    const std::string_view bill =
        entry.substr(kTenDigits + 1 + kJournalCheckNumberWidth + 1, form.billBytes);
    checks.push_back({*recordNumber,
                      std::string(entry.substr(kTenDigits + 1, kJournalCheckNumberWidth)),
                      form.billBytes == kUnpaidBytesLength ? std::string(bill) : UnpaidBytes(bill)});
  }
  return checks;
}

}  // namespace

std::string UnpaidBytes(std::string_view bill) {
  std::string unpaid;
  unpaid.reserve(kUnpaidBytesLength);
  for (const RecordField<PayableRecord>& field : PaidFields()) unpaid += BytesOf(bill, field);
  return unpaid;
}

void PutBackUnpaidBytes(std::span<char> bill, std::string_view unpaid) {
  for (const RecordField<PayableRecord>& field : PaidFields()) {
    std::copy_n(unpaid.begin(), field.width, bill.begin() + static_cast<long>(field.offset));
    unpaid.remove_prefix(field.width);
  }
}

CheckRunJournal::CheckRunJournal(FileSystem& files)
    : files_(files), file_(files.Open(filenames::kCheckRunJournal)) {}

void CheckRunJournal::StartGroup(const std::vector<GroupedCheck>& checks) {
  file_->WriteAt(0, GroupJournalText(checks));
  file_->Sync();
}

void CheckRunJournal::Remove() {
  file_.reset();
  files_.Remove(filenames::kCheckRunJournal);
}

std::vector<std::string> RestoreUnrecordedChecks(FileSystem& files) {
  if (!files.Exists(filenames::kCheckRunJournal)) return {};
  std::string bytes;
  {
    const std::unique_ptr<RandomAccessFile> journal = files.Open(filenames::kCheckRunJournal);
    bytes.resize(static_cast<std::size_t>(journal->Length()));
    bytes.resize(journal->ReadAt(0, bytes.data(), bytes.size()));
  }
  std::optional<std::vector<GroupedCheck>> group = GroupIn(bytes, kUnpaidForm);
  if (!group) group = GroupIn(bytes, kWholeBillForm);
  if (!group) return {};
  RecordFile payables(files, filenames::kPayables, PayableRecord::kLength);
  std::vector<std::string> unrecorded;
  for (const GroupedCheck& check : *group) {
    if (check.recordNumber > payables.Count()) continue;
    std::string bill = payables.Read(check.recordNumber);
    if (FieldBytes<PayableRecord, &PayableRecord::payCode>(bill) == "X" &&
        FieldBytes<PayableRecord, &PayableRecord::checkNumber>(bill) == check.checkNumber) {
      continue;
    }
    unrecorded.push_back(check.checkNumber);
    if (UnpaidBytes(bill) != check.unpaid) {
      PutBackUnpaidBytes(bill, check.unpaid);
      payables.WriteDurably(check.recordNumber, bill);
    }
  }
  return unrecorded;
}

void RemoveCheckRunJournal(FileSystem& files) {
  if (files.Exists(filenames::kCheckRunJournal)) files.Remove(filenames::kCheckRunJournal);
}

}  // namespace duebook
