#pragma once

#include <stdexcept>
#include <string>

#include "datafiles/WholeBackups.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace duebook {

// A restore that must not start; what() says why, for the user.
class RestoreRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a restore did: the backup put back, and the backup of the files it replaced.
struct Restored {
  WholeBackup backup;
  std::string replacedBackup;  // "backups/2026-12-23_151204_restore"
};

// Puts the data files of the whole backup named name (a folder of backups/) back in place of
// the data folder's. The files it replaces are backed up first (kRestoreBackup); then each
// file's whole records are written aside, synced and renamed over the data file, so that after
// a power loss each data file is whole, old or restored, and running the restore again
// finishes it. RestoreRefused, with nothing changed, for a name that is not a whole backup and
// while a journal of a run cut short waits for the next program start, which would apply it to
// the restored files. A file error (the backup that cannot be made, say) goes on as
// PlatformError; the caller holds the data folder's lock.
Restored RestoreBackup(FileSystem& files, Clock& clock, const std::string& name);

}  // namespace duebook
