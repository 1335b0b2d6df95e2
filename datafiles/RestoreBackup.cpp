#include "datafiles/RestoreBackup.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "datafiles/AsideFile.h"
#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"

namespace duebook {
namespace {

// The records copied in one read and one append, as a pass moves them.
constexpr long kRecordsPerRead = 64;

WholeBackup WholeBackupNamed(FileSystem& files, const std::string& name) {
  std::vector<WholeBackup> backups = ListWholeBackups(files);
  const auto found = std::find_if(backups.begin(), backups.end(),
                                  [&name](const WholeBackup& backup) { return backup.name == name; });
  if (found == backups.end()) throw RestoreRefused("no whole backup named " + name);
  return std::move(*found);
}

void RefuseWhileARunWaits(FileSystem& files) {
  for (const char* journal : {filenames::kConsolidationJournal, filenames::kRewriteJournal,
                              filenames::kCheckRunJournal}) {
    if (files.Exists(journal)) {
      throw RestoreRefused(std::string("a run cut short left ") + journal +
                           ": start duebook once to finish it, then restore");
    }
  }
}

// Every whole record of the backup's copy, zero records at the end included, written aside and
// put in place of the data file; a partial record at the end, which no reader counts, stays
// behind.
void PutBack(FileSystem& files, const std::string& folder, const BackedUpFile& file) {
  const std::unique_ptr<RandomAccessFile> copy = files.Open(folder + "/" + file.name);
  const std::uint64_t records = copy->Length() / file.recordLength;
  AsideFile restored(files, file.name + std::string(kCopyingSuffix), file.name,
                     file.recordLength);
  std::string buffer(kRecordsPerRead * file.recordLength, '\0');
  for (std::uint64_t first = 0; first < records; first += kRecordsPerRead) {
    const std::uint64_t count = std::min<std::uint64_t>(kRecordsPerRead, records - first);
    const std::size_t bytes = count * file.recordLength;
    if (copy->ReadAt(first * file.recordLength, buffer.data(), bytes) != bytes) {
      throw PlatformError(ErrorCode::DeviceIoError, "the backup of " + file.name + " grew shorter");
    }
    for (std::uint64_t n = 0; n < count; ++n) {
      restored.Append(std::string_view(buffer).substr(n * file.recordLength, file.recordLength));
    }
  }
  restored.ReplaceTarget();
}

}  // namespace

Restored RestoreBackup(FileSystem& files, Clock& clock, const std::string& name) {
  WholeBackup backup = WholeBackupNamed(files, name);
  RefuseWhileARunWaits(files);
  std::vector<std::string> names;
  for (const BackedUpFile& file : backup.files) names.push_back(file.name);
  // The backup being put back may be one of the oldest restore backups, which this one's
  // pruning would otherwise take away first.
  std::string replacedBackup = MakeBackup(files, clock, kRestoreBackup, names, backup.name);
  const std::string folder = std::string(filenames::kBackups) + "/" + backup.name;
  for (const BackedUpFile& file : backup.files) PutBack(files, folder, file);
  return {std::move(backup), std::move(replacedBackup)};
}

}  // namespace duebook
