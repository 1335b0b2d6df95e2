#include "platform/posix/SpoolFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/PlatformError.h"

namespace duebook {

SpoolFile::SpoolFile(std::string path)
    : path_(std::move(path)),
      fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
  if (fd_ < 0) ThrowFromErrno(errno, "open printer spool " + path_);
}

SpoolFile::~SpoolFile() {
  if (fd_ >= 0) ::close(fd_);
}

void SpoolFile::WriteWhole(std::string_view bytes) {
  notWrittenBack_ += bytes.size();
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowFromErrno(errno, "print to " + path_);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
#ifdef SYNC_FILE_RANGE_WRITE
  // Starts writing the file back at every megabyte, so the sync at Close finds little left to
  // do. A spool file that is a link to a device refuses, which changes nothing.
  constexpr std::size_t kWriteBackEvery = std::size_t{1} << 20;
  if (notWrittenBack_ >= kWriteBackEvery) {
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    notWrittenBack_ = 0;
  }
#endif
}

void SpoolFile::Close() {
  int fd = std::exchange(fd_, -1);
  int error = 0;
  // The spool file may be a link to a printer device, which has nothing to sync.
  if (::fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) ThrowFromErrno(error, "print to " + path_);
}

}  // namespace duebook
