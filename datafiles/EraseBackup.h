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

// Copies the files an erase is about to replace into a new folder of backups/ named by the
// clock and the operation (backups/2026-12-23_151204_erase-datafiles, then -2, -3, ... for
// more in that second), each copy durable whole on return. A file that does not exist has
// nothing to keep and is left out. Then only the newest kBackupsKept of the operation's
// folders stay. Returns the new folder's name. On a failure (a full disk, say) the
// PlatformError goes on to the caller, which then erases nothing; a folder left half made is
// taken away again.
std::string BackUpBeforeErase(FileSystem& files, Clock& clock, std::string_view operation,
                              const std::vector<std::string>& fileNames);

// What the screens say of a backup that failed with error: "No backup made: error 61 -
// nothing erased".
std::string BackupFailedMessage(const PlatformError& error);

}  // namespace duebook
