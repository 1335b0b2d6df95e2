#include "datafiles/EraseBackup.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "datafiles/FileNames.h"
#include "datafiles/NumberFormat.h"

namespace duebook {
namespace {

// A name of base's, numbered after the first, that neither a backup nor an unfinished one has.
std::string NewFolderName(const std::vector<std::string>& existing, const std::string& base) {
  const auto taken = [&existing](const std::string& name) {
    return std::find(existing.begin(), existing.end(), name) != existing.end() ||
           std::find(existing.begin(), existing.end(),
                     name + std::string(kUnfinishedBackupSuffix)) != existing.end();
  };
  std::string name = base;
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::string InBackups(const std::string& folder) {
  return std::string(filenames::kBackups) + "/" + folder;
}

// A backup's folder is made unfinished before it is taken away, so that a removal cut short
// leaves no part of a backup under a backup's name.
void RemoveBackup(FileSystem& files, const std::string& folder) {
  const std::string unfinished = InBackups(folder + std::string(kUnfinishedBackupSuffix));
  files.Rename(InBackups(folder), unfinished);
  files.RemoveFolder(unfinished);
}

void KeepNewest(FileSystem& files, std::string_view operation, std::string_view spared) {
  std::vector<std::pair<std::pair<std::string, int>, std::string>> backups;
  for (const std::string& folder : files.ListFolder(filenames::kBackups)) {
    const std::optional<BackupName> name = ReadBackupName(folder);
    if (name && name->operation == operation && folder != spared) {
      backups.emplace_back(std::make_pair(name->stamp, name->number), folder);
    }
  }
  std::sort(backups.begin(), backups.end());
  for (std::size_t i = 0; i + kBackupsKept < backups.size(); ++i) {
    RemoveBackup(files, backups[i].second);
  }
}

// Whether folder is named as an unfinished backup of the system:
// "2026-12-23_151204_erase-datafiles-2.partial".
bool IsUnfinishedBackupName(std::string_view folder) {
  return folder.ends_with(kUnfinishedBackupSuffix) &&
         ReadBackupName(folder.substr(0, folder.size() - kUnfinishedBackupSuffix.size()));
}

// The folders of backups/, none when it cannot be listed (missing, or a file of that name):
// such a "backups" holds no backup of ours, and a start stopping over it would lock the user
// out of the books.
std::vector<std::string> BackupFoldersIfAny(FileSystem& files) {
  try {
    return files.ListFolder(filenames::kBackups);
  } catch (const PlatformError&) {
    return {};
  }
}

}  // namespace

std::optional<BackupName> ReadBackupName(std::string_view folder) {
  constexpr std::string_view kStampForm = "0000-00-00_000000_";
  if (folder.size() <= kStampForm.size()) return std::nullopt;
  for (std::size_t i = 0; i < kStampForm.size(); ++i) {
    const char c = folder[i];
    if (kStampForm[i] == '0' ? c < '0' || c > '9' : c != kStampForm[i]) return std::nullopt;
  }
  std::string_view operation = folder.substr(kStampForm.size());
  if (!std::all_of(operation.begin(), operation.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
      })) {
    return std::nullopt;
  }
  BackupName name;
  name.stamp = std::string(folder.substr(0, kStampForm.size() - 1));
  // A number that ends the name counts the backups of that second; no operation's own name
  // ends in one.
  const std::size_t hyphen = operation.rfind('-');
  if (hyphen != std::string_view::npos && hyphen > 0 && hyphen + 1 < operation.size()) {
    const std::string_view digits = operation.substr(hyphen + 1);
    int number = 0;
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc() &&
        number >= 2) {
      name.number = number;
      operation = operation.substr(0, hyphen);
    }
  }
  name.operation = std::string(operation);
  return name;
}

std::string MakeBackup(FileSystem& files, Clock& clock, std::string_view operation,
                       const std::vector<std::string>& fileNames, std::string_view spared,
                       const std::vector<std::string>& replacedWhole) {
  files.CreateFolder(filenames::kBackups);
  const std::string folder = InBackups(NewFolderName(
      files.ListFolder(filenames::kBackups), ClockStamp(clock) + "_" + std::string(operation)));
  const std::string unfinished = folder + std::string(kUnfinishedBackupSuffix);
  try {
    {
      // Nothing relies on the unfinished folder's entries before it is renamed into place: one
      // sync of it makes them all durable first, and the rename's sync of backups/ its name.
      const FolderSyncsDeferred deferred(files);
      files.CreateFolder(unfinished);
      for (const std::string& name : fileNames) {
        if (files.Exists(name)) files.Copy(name, unfinished + "/" + name);
      }
      for (const std::string& name : replacedWhole) {
        if (files.Exists(name)) files.LinkOrCopy(name, unfinished + "/" + name);
      }
      files.SyncFolder(unfinished);
    }
    files.Rename(unfinished, folder);
  } catch (const PlatformError&) {
    // The failure itself is what counts: a folder that cannot be taken away now is left to
    // the next start, which removes unfinished backups.
    try {
      files.RemoveFolder(unfinished);
    } catch (const PlatformError&) {
    }
    throw;
  }
  KeepNewest(files, operation, spared);
  return folder;
}

void WithdrawBackupsSharingData(FileSystem& files, const std::string& name) {
  if (!files.Exists(name) || !files.SharesData(name)) return;
  // With no backups/ to list, the second name is someone else's and no backup of ours is reached.
  for (const std::string& folder : BackupFoldersIfAny(files)) {
    // Only the live file can be the other name of a backup's file: every backup is made from
    // it, and an operation that replaces it leaves the backup the old data's only name.
    const std::string kept = InBackups(folder) + "/" + name;
    if (ReadBackupName(folder) && files.Exists(kept) && files.SharesData(kept)) {
      RemoveBackup(files, folder);
    }
  }
}

void RemoveUnfinishedBackups(FileSystem& files) {
  for (const std::string& folder : BackupFoldersIfAny(files)) {
    if (IsUnfinishedBackupName(folder)) files.RemoveFolder(InBackups(folder));
  }
}

std::string BackupFailedMessage(const PlatformError& error, std::string_view notDone) {
  return "No backup made: error" + FormatNumber(error.number()) + "- " + std::string(notDone);
}

}  // namespace duebook
