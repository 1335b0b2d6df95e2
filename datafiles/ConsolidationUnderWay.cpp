/*
 * Looks only at whether the journal exists, once or between the caller's pauses.
 */
#include "datafiles/ConsolidationUnderWay.h"

#include "datafiles/FileNames.h"

namespace duebook {

bool ConsolidationUnderWay(FileSystem& files) {
  return files.Exists(filenames::kConsolidationJournal);
}

bool WaitForConsolidationToEnd(FileSystem& files, const std::function<void()>& pause, int pauses) {
  for (int done = 0; ConsolidationUnderWay(files); ++done) {
    // Tested after each look, so 3 pauses allow four looks and 0 allows one.
    if (done == pauses) return false;
    pause();
  }
  return true;
}

}  // namespace duebook
