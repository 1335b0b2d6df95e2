#pragma once

#include "platform/FileSystem.h"

namespace duebook {

// Removes what copies cut short by a kill or a power loss left in the data directory: the
// temporary file of a copy to any of this system's files (PAY.DAT.copying, ...), the unfinished
// folders of backups (RemoveUnfinishedBackups), and a VEND1.DAT that holds nothing but the
// start of the vendors a pack of VEND.DAT keeps (ScratchFileMayBeRemade), as a pack cut short
// leaves it; nothing else. Beside any VEND1.DAT, a pack's backup that a pack cut short left
// sharing VEND.DAT's data is first taken away (WithdrawBackupsSharingData).
// Called at every program start, before any file is read; the file a temporary file stood for
// is whole, old or new.
void RemoveLeftoverCopies(FileSystem& files);

}  // namespace duebook
