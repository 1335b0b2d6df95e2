#include "datafiles/EraseBackup.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "datafiles/FileNames.h"
#include "datafiles/NumberFormat.h"

namespace duebook {
namespace {

// When a backup folder of the operation was made, for ordering: its clock stamp and its
// number within that second (1 for the first); nothing for a folder of another operation.
std::optional<std::pair<std::string, int>> BackupAge(const std::string& folder,
                                                     std::string_view operation) {
  const std::string marker = "_" + std::string(operation);
  const std::size_t at = folder.find(marker);
  if (at == std::string::npos) return std::nullopt;
  const std::string rest = folder.substr(at + marker.size());
  if (rest.empty()) return std::make_pair(folder.substr(0, at), 1);
  if (rest.size() < 2 || rest[0] != '-' ||
      !std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::make_pair(folder.substr(0, at), std::stoi(rest.substr(1)));
}

// "2026-12-23_151204" from the clock's "12-23-2026" and "15:12:04".
std::string ClockStamp(Clock& clock) {
  const std::string date = clock.Date();
  const std::string time = clock.Time();
  return date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2) + "_" +
         time.substr(0, 2) + time.substr(3, 2) + time.substr(6, 2);
}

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

void KeepNewest(FileSystem& files, std::string_view operation) {
  std::vector<std::pair<std::pair<std::string, int>, std::string>> backups;
  for (const std::string& folder : files.ListFolder(filenames::kBackups)) {
    if (auto age = BackupAge(folder, operation)) backups.emplace_back(*age, folder);
  }
  std::sort(backups.begin(), backups.end());
  for (std::size_t i = 0; i + kBackupsKept < backups.size(); ++i) {
    RemoveBackup(files, backups[i].second);
  }
}

// Whether folder is named as an unfinished backup of the system:
// "2026-12-23_151204_erase-datafiles-2.partial", an operation of lower-case letters, digits and
// hyphens.
bool IsUnfinishedBackupName(std::string_view folder) {
  if (!folder.ends_with(kUnfinishedBackupSuffix)) return false;
  folder.remove_suffix(kUnfinishedBackupSuffix.size());
  constexpr std::string_view kStampForm = "0000-00-00_000000_";
  if (folder.size() <= kStampForm.size()) return false;
  for (std::size_t i = 0; i < kStampForm.size(); ++i) {
    const char c = folder[i];
    if (kStampForm[i] == '0' ? c < '0' || c > '9' : c != kStampForm[i]) return false;
  }
  const std::string_view operation = folder.substr(kStampForm.size());
  return std::all_of(operation.begin(), operation.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

}  // namespace

std::string MakeBackup(FileSystem& files, Clock& clock, std::string_view operation,
                       const std::vector<std::string>& fileNames) {
  files.CreateFolder(filenames::kBackups);
  const std::string folder = InBackups(NewFolderName(
      files.ListFolder(filenames::kBackups), ClockStamp(clock) + "_" + std::string(operation)));
  const std::string unfinished = folder + std::string(kUnfinishedBackupSuffix);
  files.CreateFolder(unfinished);
  try {
    for (const std::string& name : fileNames) {
      if (files.Exists(name)) files.Copy(name, unfinished + "/" + name);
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
  KeepNewest(files, operation);
  return folder;
}

void RemoveUnfinishedBackups(FileSystem& files) {
  for (const std::string& folder : files.ListFolder(filenames::kBackups)) {
    if (IsUnfinishedBackupName(folder)) files.RemoveFolder(InBackups(folder));
  }
}

std::string BackupFailedMessage(const PlatformError& error) {
  return "No backup made: error" + FormatNumber(error.number()) + "- nothing erased";
}

}  // namespace duebook
