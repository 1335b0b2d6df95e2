#include "datafiles/LeftoverCopies.h"

#include <string>

#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"

namespace duebook {

void RemoveLeftoverCopies(FileSystem& files) {
  for (const char* name : filenames::kAll) {
    const std::string leftover = name + std::string(kCopyingSuffix);
    if (files.Exists(leftover)) files.Remove(leftover);
  }
  RemoveUnfinishedBackups(files);
}

}  // namespace duebook
