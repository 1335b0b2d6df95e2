#include "datafiles/LeftoverCopies.h"

#include <string>

#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "datafiles/ScratchLeftover.h"

namespace duebook {

void RemoveLeftoverCopies(FileSystem& files) {
  for (const char* name : filenames::kAll) {
    const std::string leftover = name + std::string(kCopyingSuffix);
    if (files.Exists(leftover)) files.Remove(leftover);
  }
  RemoveUnfinishedBackups(files);
  // Without VEND.DAT nothing tells what VEND1.DAT repeats, and none is made for the asking.
  if (!files.Exists(filenames::kVendorsScratch) || !files.Exists(filenames::kVendors)) return;
  // A pack makes VEND1.DAT before its backup may keep VEND.DAT by a second name of its data,
  // and takes it away only after: a pack that never replaced VEND.DAT loses that backup, which
  // holds what VEND.DAT holds, before VEND1.DAT goes.
  WithdrawBackupsSharingData(files, filenames::kVendors);
  VendorFile vendors(files);
  if (ScratchFileMayBeRemade(files, vendors)) files.Remove(filenames::kVendorsScratch);
}

}  // namespace duebook
