#pragma once

#include "datafiles/Records.h"
#include "platform/FileSystem.h"

namespace duebook {

// Whether the pack may make its scratch file afresh: there is no VEND1.DAT, or every byte of
// it repeats, in order, the vendors of VEND.DAT that a pack keeps, as the first pass of a pack
// cut short leaves it, perhaps followed by zero bytes where a power loss kept the length of its
// last writes but not their data. Anything else in VEND1.DAT may be the only copy of some
// vendors.
bool ScratchFileMayBeRemade(FileSystem& files, VendorFile& vendors);

}  // namespace duebook
