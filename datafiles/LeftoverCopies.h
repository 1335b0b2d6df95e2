#pragma once

#include "platform/FileSystem.h"

namespace duebook {

// Removes what copies cut short by a kill or a power loss left in the data directory: the
// temporary file of a copy to any of this system's files (PAY.DAT.copying, ...) and the
// unfinished folders of backups (RemoveUnfinishedBackups), and nothing else. Called at every
// program start, before any file is read; the file a temporary file stood for is whole, old
// or new.
void RemoveLeftoverCopies(FileSystem& files);

}  // namespace duebook
