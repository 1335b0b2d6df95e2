#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

namespace duebook {

// The operations that replace files, as their backups' folders are named.
inline constexpr std::string_view kEraseDatafilesBackup = "erase-datafiles";
inline constexpr std::string_view kEraseVendorFileBackup = "erase-vendor-file";
inline constexpr std::string_view kConsolidationBackup = "consolidation";
inline constexpr std::string_view kPackVendorFileBackup = "pack-vendor-file";
inline constexpr std::string_view kRestoreBackup = "restore";

// How many backups of one operation are kept, the newest.
inline constexpr std::size_t kBackupsKept = 10;

// What a backup folder's name ends in while the folder is not a whole backup: while it is
// made, and while it is removed.
inline constexpr std::string_view kUnfinishedBackupSuffix = ".partial";

// A backup folder's name as the system makes it: "2026-12-23_151204_erase-datafiles-2" was
// made at the stamp "2026-12-23_151204" (ClockStamp) by "erase-datafiles", the second in that
// second.
struct BackupName {
  std::string stamp;
  std::string operation;
  int number = 1;
};

// The parts of folder when it is named as a whole backup of the system (an operation of
// lower-case letters, digits and hyphens); nothing for any other name, an unfinished one's too.
std::optional<BackupName> ReadBackupName(std::string_view folder);

// Copies fileNames into a new folder of backups/ named by the clock and the operation
// (backups/2026-12-23_151204_erase-datafiles, then -2, -3, ... for more in that second). A file
// that does not exist has nothing to keep and is left out. The folder is filled under its
// name with kUnfinishedBackupSuffix, each copy's data durable whole, its entries made durable
// together by one sync of the folder, and renamed into place in one durable step once it holds
// every copy, so that a power loss leaves a whole backup or none under a backup's name. Then only the newest kBackupsKept of
// the operation's folders stay, and spared, each older one renamed back to its unfinished name
// before it is taken away. Returns the new folder's name. On a failure (a full disk, say) the
// PlatformError goes on to the caller, which then changes nothing; the unfinished folder is
// taken away again.
//
// The files of replacedWhole, which the operation replaces whole by a rename and never writes
// in place, are kept like those of fileNames but without copying their bytes where the file
// system allows (FileSystem::LinkOrCopy): the rename then leaves the backup the old data alone.
// An operation that ends without replacing such a file (undone, refused) replaces it by a copy
// of itself before anything may write it in place, so that no later write reaches the backup.
std::string MakeBackup(FileSystem& files, Clock& clock, std::string_view operation,
                       const std::vector<std::string>& fileNames,
                       std::string_view spared = {},
                       const std::vector<std::string>& replacedWhole = {});

// Takes away the backups that keep name by a second name of its data, as MakeBackup's
// replacedWhole leaves it when the operation it was made for then does not replace name: such a
// backup holds what name still holds, and a later write of name in place would reach it. Unlike
// a copy of name, taking it away needs no room on the disk, so an operation cut short by a full
// disk never keeps the next start from running. Nothing when name does not exist or no backup
// shares its data.
void WithdrawBackupsSharingData(FileSystem& files, const std::string& name);

// Removes the folders of backups/ that a backup or a removal cut short left unfinished: the
// names of the system's own backups with kUnfinishedBackupSuffix, and nothing else.
void RemoveUnfinishedBackups(FileSystem& files);

// What the screens say of a backup that failed with error, notDone saying what was therefore
// left undone: "No backup made: error 61 - nothing erased".
std::string BackupFailedMessage(const PlatformError& error, std::string_view notDone);

}  // namespace duebook
