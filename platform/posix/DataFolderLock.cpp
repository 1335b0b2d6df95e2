/*
 * Opens or creates the lock file and tries for an exclusive flock without waiting; the open
 * descriptor carries the lock until the destructor closes it.
 */
#include "platform/posix/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PlatformError.h"

namespace duebook {

DataFolderLock::DataFolderLock(const std::string& directory, const std::string& name)
    : fd_(::open((directory + "/" + name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
  if (fd_ < 0) ThrowFromErrno(errno, "open " + name);
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0 && errno != EWOULDBLOCK) {
    // Saved first, since close may overwrite the errno that flock left.
    const int error = errno;
    ::close(fd_);
    ThrowFromErrno(error, "lock " + name);
  }
  held_ = result == 0;
}

DataFolderLock::~DataFolderLock() {
  ::close(fd_);
}

}  // namespace duebook
