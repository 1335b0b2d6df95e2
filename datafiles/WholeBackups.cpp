/*
 * Builds the list of backups by reading folder names first and contents second. A folder whose
 * name does not parse is skipped; for the others, each known data file present is opened to count
 * its records. Sorting comes last, on keys taken from the name.
 */
#include "datafiles/WholeBackups.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"
#include "datafiles/RecordFile.h"
#include "datafiles/Records.h"

namespace duebook {
namespace {

struct DataFileLayout {
  const char* name;
  std::size_t recordLength;
};

// The order here is the order of files within each listed backup; a file without an entry is not
// listed.
constexpr DataFileLayout kLayouts[] = {
    {PayableRecord::kFileName, PayableRecord::kLength},
    {VendorRecord::kFileName, VendorRecord::kLength},
    {HistoryRecord::kFileName, HistoryRecord::kLength},
    {ConfigRecord::kFileName, ConfigRecord::kLength},
    {OptionRecord::kFileName, OptionRecord::kLength},
};

// "2026-12-23_151204" as "2026-12-23 15:12:04".
std::string ReadableStamp(const std::string& stamp) {
  // Position 10, the underscore, is dropped; a stamp shorter than 15 characters would make substr
  // throw.
  return stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(13, 2) + ":" +
         stamp.substr(15, 2);
}

}  // namespace

std::vector<WholeBackup> ListWholeBackups(FileSystem& files) {
  // Stamp and number travel beside each backup because WholeBackup has no field for them.
  std::vector<std::tuple<std::string, int, WholeBackup>> found;
  for (const std::string& folder : files.ListFolder(filenames::kBackups)) {
    const std::optional<BackupName> name = ReadBackupName(folder);
    if (!name) continue;
    WholeBackup backup{.name = folder, .operation = name->operation,
                       .madeAt = ReadableStamp(name->stamp), .files = {}};
    const std::string path = std::string(filenames::kBackups) + "/" + folder;
    const std::vector<std::string> held = files.ListFolder(path);
    for (const DataFileLayout& layout : kLayouts) {
      if (std::find(held.begin(), held.end(), layout.name) == held.end()) continue;
      RecordFile file(files, path + "/" + layout.name, layout.recordLength);
      backup.files.push_back({layout.name, layout.recordLength, file.Count()});
    }
    found.emplace_back(name->stamp, name->number, std::move(backup));
  }
  // Stamps run from year to second at fixed width, so text order is time order. The number
  // compares as an int, placing 10 before 2.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a).name) >
           std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b).name);
  });
  std::vector<WholeBackup> backups;
  for (auto& entry : found) backups.push_back(std::move(std::get<2>(entry)));
  return backups;
}

}  // namespace duebook
