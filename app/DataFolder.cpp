/*
 * Decides where the data folder is and makes it ready for use. ChooseDataFolder only works out a
 * path and touches nothing on disk; MakeDataFolder then creates the folder and fills in missing
 * templates. Failures to find a home, make the folder or write the templates come out as
 * UnusableDataFolder, with a text fit to show the user.
 */
#include "app/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "datafiles/DataFileTemplates.h"
#include "platform/PlatformError.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

std::string HomeFolder() {
  // An empty HOME counts as not set; otherwise the data folder would become "/duebook" at the
  // root.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  throw UnusableDataFolder("no home folder (HOME is not set): give the data folder with --data");
}

}  // namespace

std::string ChooseDataFolder(const std::optional<std::string>& given) {
  if (given) return *given;
  if (const char* variable = std::getenv("DUEBOOK_DATA"); variable != nullptr && *variable != '\0') {
    return variable;
  }
  return HomeFolder() + "/duebook";
}

void MakeDataFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Checked before the error code, so that a file in the way gets its own message and not the
  // system's general one.
  if (std::filesystem::exists(folder) && !std::filesystem::is_directory(folder)) {
    throw UnusableDataFolder("the data folder " + folder + " is a file, not a folder");
  }
  if (error) {
    throw UnusableDataFolder("cannot make the data folder " + folder + ": " + error.message());
  }
  try {
    PosixFileSystem files(folder);
    // This runs for a folder that was already there too, so a template that has gone missing is
    // put back.
    PutMissingTemplates(files);
  } catch (const PlatformError& failure) {
    throw UnusableDataFolder("cannot put the templates in the data folder " + folder + ": " +
                             failure.what());
  }
}

}  // namespace duebook
