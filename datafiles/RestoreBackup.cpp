#include "datafiles/RestoreBackup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"

namespace duebook {
namespace {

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
  // A copy replaces its target in one step, so a power loss leaves each file as it was or
  // restored.
  for (const BackedUpFile& file : backup.files) files.Copy(folder + "/" + file.name, file.name);
  return {std::move(backup), std::move(replacedBackup)};
}

}  // namespace duebook
