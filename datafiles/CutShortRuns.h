#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace duebook {

// The files' side of every program's start, before it opens a data file: the leftovers of
// copies and backups cut short go (RemoveLeftoverCopies), a record rewrite cut short is put in
// place (FinishInterruptedRewrite), a file consolidation cut short is finished or undone
// (FinishInterruptedConsolidation), and the bills of a check run cut short that are not
// recorded as paid are put back as they stood (RestoreUnrecordedChecks). Returns the check
// numbers of those bills, for the caller to name before it calls RemoveCheckRunJournal. A file
// error goes to the caller as PlatformError, and the next start tries again.
std::vector<std::string> RecoverDataFiles(FileSystem& files);

}  // namespace duebook
