#include "datafiles/ConsolidationJournal.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"
#include "datafiles/JournalFields.h"
#include "datafiles/Records.h"

namespace duebook {
namespace {

// A journal record is one line of 31 bytes: a word, the history count in ten digits and a
// check sum of the two in eight hex digits, e.g. "STARTED   0000000012 5D1C9A07\r\n".
constexpr std::string_view kStartWord = "STARTED  ";
constexpr std::string_view kCommitWord = "COMMITTED";
constexpr std::size_t kWordLength = 9;
constexpr std::size_t kCountDigits = 10;
constexpr std::size_t kRecordLength = kWordLength + 1 + kCountDigits + 1 + 8 + 2;

std::string JournalRecord(std::string_view word, long historyCount) {
  char count[kCountDigits + 8];
  std::snprintf(count, sizeof count, "%010ld", historyCount);
  const std::string text = std::string(word) + ' ' + count;
  return text + ' ' + CheckSumText(text) + "\r\n";
}

// The history count of a whole record with that word at the start of bytes; nothing when the
// bytes hold no such record, as when its write was torn.
std::optional<long> CountIn(std::string_view bytes, std::string_view word) {
  if (bytes.size() < kRecordLength) return std::nullopt;
  bytes = bytes.substr(0, kRecordLength);
  const std::string_view digits = bytes.substr(kWordLength + 1, kCountDigits);
  long count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (bytes != JournalRecord(word, count)) return std::nullopt;
  return count;
}

// What the journal on disk says.
enum class JournalState {
  kAbsent,     // no journal file
  kTorn,       // no whole start record
  kStarted,    // a start record, no whole commit record
  kCommitted,  // a start and a commit record
};

struct JournalReading {
  JournalState state = JournalState::kAbsent;
  long historyCount = 0;  // from the start record, when there is one
};

// Reads the journal without changing anything.
JournalReading ReadConsolidationJournal(FileSystem& files) {
  if (!files.Exists(filenames::kConsolidationJournal)) return {};
  const std::unique_ptr<RandomAccessFile> file = files.Open(filenames::kConsolidationJournal);
  std::string bytes(2 * kRecordLength, '\0');
  bytes.resize(file->ReadAt(0, bytes.data(), bytes.size()));

  const std::optional<long> started = CountIn(bytes, kStartWord);
  if (!started) return {JournalState::kTorn, 0};
  const std::optional<long> committed =
      CountIn(std::string_view(bytes).substr(kRecordLength), kCommitWord);
  return {committed == started ? JournalState::kCommitted : JournalState::kStarted, *started};
}

}  // namespace

ConsolidationJournal::ConsolidationJournal(FileSystem& files, long historyCount)
    : files_(files),
      file_(files.Open(filenames::kConsolidationJournal)),
      historyCount_(historyCount) {
  file_->WriteAt(0, JournalRecord(kStartWord, historyCount_));
  file_->Sync();
}

void ConsolidationJournal::Commit() {
  file_->WriteAt(kRecordLength, JournalRecord(kCommitWord, historyCount_));
  file_->Sync();
}

void ConsolidationJournal::Remove() {
  file_.reset();
  // Not synced: a journal that a power loss brings back is committed, and the next start finds
  // PAY.DAT replaced already and only removes it again.
  const FolderSyncsDeferred deferred(files_);
  files_.Remove(filenames::kConsolidationJournal);
}

void FinishInterruptedConsolidation(FileSystem& files) {
  const JournalReading journal = ReadConsolidationJournal(files);
  switch (journal.state) {
    case JournalState::kAbsent:
      return;
    case JournalState::kTorn:
      break;
    case JournalState::kStarted: {
      HistoryFile history(files);
      history.Truncate(journal.historyCount);
      history.Sync();
      if (files.Exists(filenames::kPayablesAside)) files.Remove(filenames::kPayablesAside);
      // The run's backup may hold PAY.DAT by a second name of its data; with nothing
      // consolidated it holds what the files hold again, and goes.
      WithdrawBackupsSharingData(files, filenames::kPayables);
      break;
    }
    case JournalState::kCommitted:
      if (files.Exists(filenames::kPayablesAside)) {
        files.Rename(filenames::kPayablesAside, filenames::kPayables);
      }
      break;
  }
  files.Remove(filenames::kConsolidationJournal);
}

}  // namespace duebook
