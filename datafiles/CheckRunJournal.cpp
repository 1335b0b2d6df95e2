#include "datafiles/CheckRunJournal.h"

#include <optional>
#include <string_view>

#include "datafiles/FileNames.h"
#include "datafiles/JournalFields.h"
#include "datafiles/Records.h"

namespace duebook {
namespace {

// The journal: "CHECKRUN " and the number of checks in ten digits, CR LF; for each check its
// record number in ten digits, a blank, its check number field, a blank, the bill's 453 bytes,
// CR LF; then the check sum of all that in eight hex digits, CR LF.
constexpr std::string_view kGroupWord = "CHECKRUN ";
constexpr std::size_t kJournalCheckNumberWidth = 6;
constexpr std::size_t kGroupHeadLength = kGroupWord.size() + kTenDigits + 2;
constexpr std::size_t kGroupEntryLength =
    kTenDigits + 1 + kJournalCheckNumberWidth + 1 + PayableRecord::kLength + 2;
constexpr std::size_t kGroupSumLength = 8 + 2;

// Laid out in one string of the journal's whole length, as a run lays one out for every group.
std::string GroupJournalText(const std::vector<GroupedCheck>& checks) {
  std::string text;
  text.reserve(kGroupHeadLength + checks.size() * kGroupEntryLength + kGroupSumLength);
  text.append(kGroupWord).append(TenDigits(static_cast<long>(checks.size()))).append("\r\n");
  for (const GroupedCheck& check : checks) {
    text.append(TenDigits(check.recordNumber)).append(1, ' ').append(check.checkNumber);
    text.append(1, ' ').append(check.bill).append("\r\n");
  }
  return text.append(CheckSumText(text)).append("\r\n");
}

// The group a journal's bytes hold; nothing when they are not a whole journal.
std::optional<std::vector<GroupedCheck>> GroupIn(std::string_view bytes) {
  if (bytes.size() < kGroupHeadLength || !bytes.starts_with(kGroupWord)) return std::nullopt;
  const std::optional<long> count = TenDigitsValue(bytes.substr(kGroupWord.size(), kTenDigits));
  if (!count || bytes.size() < kGroupHeadLength +
                                   static_cast<std::size_t>(*count) * kGroupEntryLength +
                                   kGroupSumLength) {
    return std::nullopt;
  }
  std::vector<GroupedCheck> checks;
  for (long i = 0; i < *count; ++i) {
    const std::string_view entry = bytes.substr(
        kGroupHeadLength + static_cast<std::size_t>(i) * kGroupEntryLength, kGroupEntryLength);
    const std::optional<long> recordNumber = TenDigitsValue(entry.substr(0, kTenDigits));
    if (!recordNumber || *recordNumber < 1) return std::nullopt;
    checks.push_back({*recordNumber,
                      std::string(entry.substr(kTenDigits + 1, kJournalCheckNumberWidth)),
                      std::string(entry.substr(kTenDigits + 1 + kJournalCheckNumberWidth + 1,
                                               PayableRecord::kLength))});
  }
  const std::string whole = GroupJournalText(checks);
  if (bytes.substr(0, whole.size()) != whole) return std::nullopt;
  return checks;
}

}  // namespace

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
  const std::optional<std::vector<GroupedCheck>> group = GroupIn(bytes);
  if (!group) return {};
  PayablesFile payables(files);
  std::vector<std::string> unrecorded;
  for (const GroupedCheck& check : *group) {
    if (check.recordNumber > payables.Count()) continue;
    const PayableRecord now = payables.Read(check.recordNumber);
    if (now.payCode == "X" && now.checkNumber == check.checkNumber) continue;
    unrecorded.push_back(check.checkNumber);
    if (now.Pack() != check.bill) {
      payables.WriteDurably(check.recordNumber, PayableRecord::Unpack(check.bill));
    }
  }
  return unrecorded;
}

void RemoveCheckRunJournal(FileSystem& files) {
  if (files.Exists(filenames::kCheckRunJournal)) files.Remove(filenames::kCheckRunJournal);
}

}  // namespace duebook
