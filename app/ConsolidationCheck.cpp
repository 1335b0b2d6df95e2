/*
 * Keeps a command from reading the data files while the consolidation journal is present. It looks
 * for the journal first, then waits for it to go if asked to, and only when it is still there
 * finds out who holds the folder. That answer decides both the advice printed and the exit status.
 */
#include "app/ConsolidationCheck.h"

#include <chrono>
#include <thread>

#include "app/ExitStatus.h"
#include "datafiles/ConsolidationUnderWay.h"
#include "datafiles/FileNames.h"
#include "platform/PlatformError.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

enum class FolderHolder { kProgram, kNone, kUnknown };

// Takes the folder's lock without waiting and lets go at once. A folder without its lock file
// was never held, and the file is not made: the command creates nothing there.
FolderHolder WhoHoldsTheFolder(FileSystem& files, const std::string& dataFolder) {
  if (!files.Exists(filenames::kDataFolderLock)) return FolderHolder::kNone;
  try {
    // Held() is true when this call got the lock, which means nobody else had it. The lock object
    // is a temporary, so it is destroyed, and the lock released, as the return ends.
    return DataFolderLock(dataFolder, filenames::kDataFolderLock).Held() ? FolderHolder::kNone
                                                                         : FolderHolder::kProgram;
  } catch (const PlatformError&) {
    return FolderHolder::kUnknown;  // a lock file this user may not open
  }
}

void PauseASecond() {
  std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace

std::optional<int> RefuseDuringConsolidation(std::string_view command,
                                             const std::string& dataFolder, ConsolidationWait wait,
                                             std::ostream& err,
                                             const std::function<void()>& pause) {
  PosixFileSystem files(dataFolder);
  if (!ConsolidationUnderWay(files)) return std::nullopt;
  if (wait == ConsolidationWait::kWait) {
    err << "duebook " << command << ": waiting for the file consolidation to end ("
        << filenames::kConsolidationJournal << " is in the data folder)\n";
    // An empty pause function stands for a real second of sleep; a caller can hand in its own to
    // wait without the clock.
    if (WaitForConsolidationToEnd(files, pause ? pause : PauseASecond, kConsolidationWaitPauses)) {
      return std::nullopt;
    }
  }
  // Asked after the wait, so the message tells of the holder at the end of it and not at its
  // start.
  const FolderHolder holder = WhoHoldsTheFolder(files, dataFolder);
  err << "duebook " << command << ": a file consolidation is under way or was cut short ("
      << filenames::kConsolidationJournal << " is in the data folder " << dataFolder
      << "), so a bill could be read twice; nothing was written\n";
  if (holder == FolderHolder::kNone) {
    err << "No program works in the data folder: the next start of the system finishes the "
           "consolidation.\n";
  }
  if (wait == ConsolidationWait::kWait) {
    // The division relies on each pause being one second: 600 / 60 gives 10 minutes.
    err << "It did not end within " << kConsolidationWaitPauses / 60 << " minutes.\n";
  } else {
    err << "Run the command again when it has ended, or with --wait.\n";
  }
  // When the lock file could not be opened the holder stays unknown, so the status is the general
  // failure and no promise about the next start is printed.
  return holder == FolderHolder::kProgram ? kExitBusyFolder : kExitFailed;
}

}  // namespace duebook
