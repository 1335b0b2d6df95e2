/*
 * Lists the whole backups of a data folder or puts one of them back, as the number of words
 * decides: none lists, one restores, more ends with the usage. Restore takes the folder's lock
 * before it touches the files and keeps it until it returns. ListBackups takes no lock, so the
 * list can be had while a program runs. Results go to out, refusals and errors to err, and the
 * exit status is returned.
 */
#include "app/RestoreCommand.h"

#include <algorithm>

#include "app/ExitStatus.h"
#include "datafiles/FileNames.h"
#include "datafiles/RestoreBackup.h"
#include "datafiles/WholeBackups.h"
#include "platform/PlatformError.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"

namespace duebook {
namespace {

constexpr std::size_t kFileNameWidth = 14;

std::string RecordCount(long records) {
  return std::to_string(records) + (records == 1 ? " record" : " records");
}

// One backup as the list shows it: its name, then what made it and when, then its files.
std::string Listed(const WholeBackup& backup) {
  std::string text = backup.name + "\n    " + backup.operation + ", made " + backup.madeAt + "\n";
  for (const BackedUpFile& file : backup.files) {
    std::string name = file.name;
    // Pads the name so that the record counts line up, yet leaves at least one blank after a long
    // one: a name of 14 characters is widened to 15.
    name.resize(std::max(kFileNameWidth, name.size() + 1), ' ');
    text += "    " + name + RecordCount(file.records) + "\n";
  }
  return text;
}

int ListBackups(const std::string& directory, std::ostream& out) {
  PosixFileSystem files(directory);
  const std::vector<WholeBackup> backups = ListWholeBackups(files);
  // Having no backups is an ordinary answer, not a failure, so the status is kExitDone.
  if (backups.empty()) {
    out << "No backups in " << files.PathOf(filenames::kBackups) << ".\n";
    return kExitDone;
  }
  out << "Backups in " << files.PathOf(filenames::kBackups) << ", newest first:\n";
  for (const WholeBackup& backup : backups) out << "\n" << Listed(backup);
  return kExitDone;
}

int Restore(const std::string& name, const std::string& directory, std::ostream& out,
            std::ostream& err) {
  // As a program's run does: the restore must not replace files a program has open.
  const DataFolderLock lock(directory, filenames::kDataFolderLock);
  if (!lock.Held()) {
    err << "duebook restore: Duebook is running in " << directory
        << " (in another terminal or session); end that run first, then restore.\n";
    return kExitBusyFolder;
  }
  PosixFileSystem files(directory);
  SystemClock clock;
  // Platform errors are caught here as well as in RunRestoreCommand because, once the restore has
  // begun, the message must also tell the state of the data files. Those thrown earlier get the
  // plain message there.
  try {
    const Restored restored = RestoreBackup(files, clock, name);
    out << "Restored from " << restored.backup.name << ":";
    // The first file follows the colon after a blank, later ones after a comma, as in "NAME: A (1
    // record), B (2 records)."
    const char* separator = " ";
    for (const BackedUpFile& file : restored.backup.files) {
      out << separator << file.name << " (" << RecordCount(file.records) << ")";
      separator = ", ";
    }
    out << ".\nThe files it replaced are kept in " << restored.replacedBackup << ".\n";
    return kExitDone;
  } catch (const RestoreRefused& refused) {
    err << "duebook restore: " << refused.what() << "; nothing restored."
        << " 'duebook restore' lists the backups.\n";
    return kExitFailed;
  } catch (const PlatformError& error) {
    // Each file is put in place whole, so the restore can simply be run again.
    err << "duebook restore: " << error.what() << " (error " << error.number()
        << "); each data file is whole, as it was or restored: run the restore again once that"
           " is mended.\n";
    return kExitFailed;
  }
}

}  // namespace

int RunRestoreCommand(const std::vector<std::string>& arguments, const std::string& directory,
                      std::ostream& out, std::ostream& err) {
  if (arguments.size() > 1) {
    err << "usage: duebook restore " << kRestoreArguments
        << " [--data DIR]  (no BACKUP: the list of the backups)\n";
    return kExitUsage;
  }
  try {
    if (arguments.empty()) return ListBackups(directory, out);
    return Restore(arguments.front(), directory, out, err);
  } catch (const PlatformError& error) {
    err << "duebook restore: " << error.what() << " (error " << error.number() << ")\n";
    return kExitFailed;
  }
}

}  // namespace duebook
