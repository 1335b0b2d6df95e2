#include "datafiles/RewriteJournal.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "datafiles/FileNames.h"
#include "datafiles/JournalFields.h"
#include "datafiles/RecordFile.h"

namespace duebook {
namespace {

// The journal: the file's name padded to 12 bytes, the record number and the record length in
// ten digits, the record, each after a blank; then a blank, the check sum of all that in
// eight hex digits, and CR LF.
constexpr std::size_t kRewriteNameWidth = 12;
constexpr std::size_t kRewriteHeadLength = kRewriteNameWidth + 1 + kTenDigits + 1 + kTenDigits + 1;
constexpr std::size_t kRewriteTailLength = 1 + 8 + 2;
// Longer than any record of the system.
constexpr std::uint64_t kLongestRewriteJournal = 4096;

std::string RewriteJournalText(const std::string& fileName, long n, std::string_view record) {
  std::string name = fileName;
  name.resize(kRewriteNameWidth, ' ');
  const std::string text = name + ' ' + TenDigits(n) + ' ' +
                           TenDigits(static_cast<long>(record.size())) + ' ' + std::string(record);
  return text + ' ' + CheckSumText(text) + "\r\n";
}

struct Rewrite {
  std::string fileName;
  long n;
  std::string record;
};

// The rewrite a journal's bytes hold; nothing when they are not a whole journal of one of the
// system's files.
std::optional<Rewrite> RewriteIn(std::string_view bytes) {
  if (bytes.size() < kRewriteHeadLength + kRewriteTailLength) return std::nullopt;
  std::string name(bytes.substr(0, kRewriteNameWidth));
  name.erase(name.find_last_not_of(' ') + 1);
  const std::optional<long> n = TenDigitsValue(bytes.substr(kRewriteNameWidth + 1, kTenDigits));
  const std::optional<long> length =
      TenDigitsValue(bytes.substr(kRewriteNameWidth + 1 + kTenDigits + 1, kTenDigits));
  if (!n || !length || *n < 1 ||
      bytes.size() < kRewriteHeadLength + static_cast<std::size_t>(*length) + kRewriteTailLength) {
    return std::nullopt;
  }
  Rewrite rewrite{name, *n,
                  std::string(bytes.substr(kRewriteHeadLength, static_cast<std::size_t>(*length)))};
  const std::string whole = RewriteJournalText(name, *n, rewrite.record);
  if (rewrite.record.empty() || bytes.substr(0, whole.size()) != whole) return std::nullopt;
  const auto& known = filenames::kAll;
  if (std::find(std::begin(known), std::end(known), name) == std::end(known)) return std::nullopt;
  return rewrite;
}

}  // namespace

RewriteJournal::RewriteJournal(FileSystem& files, const std::string& fileName, long n,
                               std::string_view record)
    : files_(files), file_(files.Open(filenames::kRewriteJournal)) {
  file_->WriteAt(0, RewriteJournalText(fileName, n, record));
  file_->Sync();
}

void RewriteJournal::Remove() {
  file_.reset();
  files_.Remove(filenames::kRewriteJournal);
}

void FinishInterruptedRewrite(FileSystem& files) {
  if (!files.Exists(filenames::kRewriteJournal)) return;
  std::string bytes;
  {
    const std::unique_ptr<RandomAccessFile> journal = files.Open(filenames::kRewriteJournal);
    bytes.resize(static_cast<std::size_t>(std::min(journal->Length(), kLongestRewriteJournal)));
    bytes.resize(journal->ReadAt(0, bytes.data(), bytes.size()));
  }
  if (const std::optional<Rewrite> rewrite = RewriteIn(bytes)) {
    RecordFile file(files, rewrite->fileName, rewrite->record.size());
    // A record the file cannot hold belongs to no rewrite of this file.
    if (rewrite->n <= file.Count() + 1) {
      file.Write(rewrite->n, rewrite->record);
      file.Sync();
    }
  }
  files.Remove(filenames::kRewriteJournal);
}

}  // namespace duebook
