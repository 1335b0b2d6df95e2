#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace duebook {

// The word after the command, as the usage shows it.
inline constexpr std::string_view kRestoreArguments = "[BACKUP]";

// What "duebook help restore" adds to the summary.
inline constexpr std::string_view kRestoreDetails[] = {R"(
restore
    the whole backups of backups/, newest first: each one's name, its operation,
    its date and time, and the records of each of its files.
restore BACKUP
    puts that backup's files back, after backing up those it replaces (operation
    "restore"); each file is written aside and renamed into place, so a power
    loss leaves it as it was or restored. Status 75 while a run of the programs
    works in the data folder, 1 for a name that is no whole backup.
)"};

// "duebook restore": the whole backups of directory's backups/ on out, newest first, each with
// its operation, when it was made and the record count of each file. "duebook restore BACKUP"
// puts that backup's files back (RestoreBackup.h) while it holds the data folder's lock, and
// says on out what it restored and where the files it replaced are kept. Returns the exit
// status: kExitDone, kExitFailed for a name that is no whole backup or a restore that failed,
// kExitBusyFolder while a run of the programs works in the folder, kExitUsage for more words.
int RunRestoreCommand(const std::vector<std::string>& arguments, const std::string& directory,
                      std::ostream& out, std::ostream& err);

}  // namespace duebook
