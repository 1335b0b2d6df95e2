/*
 * Appends print output to a descriptor opened by the constructor and retried until every byte is
 * taken; Close syncs and gives it up, leaving the destructor nothing to do.
 */
#include "platform/posix/SpoolFileJob.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/PlatformError.h"

namespace duebook {

SpoolFileJob::SpoolFileJob(std::string path)
    : path_(std::move(path)),
      fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
  if (fd_ < 0) ThrowFromErrno(errno, "open printer spool " + path_);
}

SpoolFileJob::~SpoolFileJob() {
  if (fd_ >= 0) ::close(fd_);
}

void SpoolFileJob::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowFromErrno(errno, "print to " + path_);
    }
    // A write may take only part: if 4 of 10 bytes go, the next round sends the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void SpoolFileJob::Close() {
  // Cleared before anything can throw, so the destructor never closes the same descriptor again.
  int fd = std::exchange(fd_, -1);
  int error = 0;
  // The spool file may be a link to a printer device, which has nothing to sync.
  if (::fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) ThrowFromErrno(error, "print to " + path_);
}

}  // namespace duebook
