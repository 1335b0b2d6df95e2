#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace duebook {

// A data file as a backup holds it: its record count read by the record length of its
// layout, as every reader counts it.
struct BackedUpFile {
  std::string name;  // PAY.DAT, VEND.DAT, CHECKHST.DAT, ...
  std::size_t recordLength;
  long records;
};

// A whole backup of backups/, as the restore sees it.
struct WholeBackup {
  std::string name;       // its folder: "2026-12-23_151204_consolidation"
  std::string operation;  // "consolidation"
  std::string madeAt;     // "2026-12-23 15:12:04"
  std::vector<BackedUpFile> files;  // in the order of the data files, PAY.DAT first
};

// The backups of backups/ that are whole (named as the system names them, no ".partial"),
// newest first (those of one second by name); none when there is no backups/, PlatformError
// when it cannot be read. The files of each are the data files of a
// known layout that it holds; anything else in its folder is not a backup's.
std::vector<WholeBackup> ListWholeBackups(FileSystem& files);

}  // namespace duebook
