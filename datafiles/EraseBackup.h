#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

namespace duebook {

// The two erases, as their backups' folders are named.
inline constexpr std::string_view kEraseDatafilesBackup = "erase-datafiles";
inline constexpr std::string_view kEraseVendorFileBackup = "erase-vendor-file";

// How many backups of one operation are kept, the newest.
inline constexpr std::size_t kBackupsKept = 10;

// What a backup folder's name ends in while the folder is not a whole backup: while it is
// made, and while it is removed.
inline constexpr std::string_view kUnfinishedBackupSuffix = ".partial";

// Copies fileNames into a new folder of backups/ named by the clock and the operation
// (backups/2026-12-23_151204_erase-datafiles, then -2, -3, ... for more in that second). A file
// that does not exist has nothing to keep and is left out. The folder is filled under its
// name with kUnfinishedBackupSuffix, each copy durable whole with the folder's entries, and
// renamed into place in one durable step once it holds every copy, so that a power loss
// leaves a whole backup or none under a backup's name. Then only the newest kBackupsKept of
// the operation's folders stay, each older one renamed back to its unfinished name before it
// is taken away. Returns the new folder's name. On a failure (a full disk, say) the
// PlatformError goes on to the caller, which then changes nothing; the unfinished folder is
// taken away again.
std::string MakeBackup(FileSystem& files, Clock& clock, std::string_view operation,
                       const std::vector<std::string>& fileNames);

// Removes the folders of backups/ that a backup or a removal cut short left unfinished: the
// names of the system's own backups with kUnfinishedBackupSuffix, and nothing else.
void RemoveUnfinishedBackups(FileSystem& files);

// What the screens say of a backup that failed with error: "No backup made: error 61 -
// nothing erased".
std::string BackupFailedMessage(const PlatformError& error);

}  // namespace duebook
