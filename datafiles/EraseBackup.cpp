#include "datafiles/EraseBackup.h"

#include <algorithm>
#include <charconv>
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
  // A number too large for one of ours is someone else's folder, as any other ending is.
  int number = 0;
  const char* digits = rest.data() + 1;
  const char* end = rest.data() + rest.size();
  if (rest.size() < 2 || rest[0] != '-' ||
      !std::all_of(digits, end, [](char c) { return c >= '0' && c <= '9'; }) ||
      std::from_chars(digits, end, number).ec != std::errc()) {
    return std::nullopt;
  }
  return std::make_pair(folder.substr(0, at), number);
}

std::string NewFolderName(const std::vector<std::string>& existing, const std::string& base) {
  std::string name = base;
  for (int n = 2; std::find(existing.begin(), existing.end(), name) != existing.end(); ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

void KeepNewest(FileSystem& files, std::string_view operation) {
  std::vector<std::pair<std::pair<std::string, int>, std::string>> backups;
  for (const std::string& folder : files.ListFolder(filenames::kBackups)) {
    if (auto age = BackupAge(folder, operation)) backups.emplace_back(*age, folder);
  }
  std::sort(backups.begin(), backups.end());
  for (std::size_t i = 0; i + kBackupsKept < backups.size(); ++i) {
    files.RemoveFolder(std::string(filenames::kBackups) + "/" + backups[i].second);
  }
}

}  // namespace

std::string BackUpBeforeErase(FileSystem& files, Clock& clock, std::string_view operation,
                              const std::vector<std::string>& fileNames) {
  files.CreateFolder(filenames::kBackups);
  const std::string folder = std::string(filenames::kBackups) + "/" +
                             NewFolderName(files.ListFolder(filenames::kBackups),
                                           ClockStamp(clock) + "_" + std::string(operation));
  files.CreateFolder(folder);
  try {
    for (const std::string& name : fileNames) {
      if (files.Exists(name)) files.Copy(name, folder + "/" + name);
    }
  } catch (const PlatformError&) {
    // A half-made backup would pass for a whole one; the failure itself is what counts, so a
    // folder that cannot be taken away either stays.
    try {
      files.RemoveFolder(folder);
    } catch (const PlatformError&) {
    }
    throw;
  }
  KeepNewest(files, operation);
  return folder;
}

std::string BackupFailedMessage(const PlatformError& error) {
  return "No backup made: error" + FormatNumber(error.number()) + "- nothing erased";
}

}  // namespace duebook
