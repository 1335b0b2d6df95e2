#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PlatformError.h"

namespace duebook {
namespace {

class PosixFile : public RandomAccessFile {
 public:
  PosixFile(int fd, std::string path, bool writable)
      : fd_(fd), path_(std::move(path)), writable_(writable) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  std::uint64_t Length() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowFromErrno(errno, "length of " + path_);
    return static_cast<std::uint64_t>(st.st_size);
  }

  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      ssize_t n = ::pread(fd_, buffer + done, size - done, static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowFromErrno(errno, "read " + path_);
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  void WriteAt(std::uint64_t offset, std::string_view data) override {
    if (!writable_) {
      throw PlatformError(ErrorCode::PermissionDenied, "write " + path_ + ": write-protected");
    }
    std::size_t done = 0;
    while (done < data.size()) {
      ssize_t n =
          ::pwrite(fd_, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowFromErrno(errno, "write " + path_);
      }
      done += static_cast<std::size_t>(n);
    }
  }

  void Truncate(std::uint64_t length) override {
    if (!writable_) {
      throw PlatformError(ErrorCode::PermissionDenied, "truncate " + path_ + ": write-protected");
    }
    if (length >= Length()) return;
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
      ThrowFromErrno(errno, "truncate " + path_);
    }
  }

  void Sync() override {
    if (::fsync(fd_) != 0) ThrowFromErrno(errno, "sync " + path_);
  }

 private:
  int fd_;
  std::string path_;
  bool writable_;
};

// Closes a descriptor on every way out of a scope.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

void PosixFileSystem::SyncDirectory() {
  int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowFromErrno(errno, "open directory " + directory_);
  FdCloser closer{fd};
  // Some file systems have nothing to sync for a directory and say so with EINVAL.
  if (::fsync(fd) != 0 && errno != EINVAL) ThrowFromErrno(errno, "sync directory " + directory_);
}

std::unique_ptr<RandomAccessFile> PosixFileSystem::Open(const std::string& name) {
  std::string path = PathOf(name);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  const bool created = fd >= 0;
  if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  bool writable = fd >= 0;
  // A write-protected file can still be read: only a write to it fails.
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    int openError = errno;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) errno = openError;
  }
  if (fd < 0) ThrowFromErrno(errno, "open " + path);
  auto file = std::make_unique<PosixFile>(fd, path, writable);
  if (created) SyncDirectory();
  return file;
}

bool PosixFileSystem::Exists(const std::string& name) {
  struct stat st {};
  return ::stat(PathOf(name).c_str(), &st) == 0;
}

void PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) {
    ThrowFromErrno(errno, "rename " + from + " to " + to);
  }
  SyncDirectory();
}

void PosixFileSystem::Remove(const std::string& name) {
  if (::unlink(PathOf(name).c_str()) != 0) ThrowFromErrno(errno, "remove " + name);
  SyncDirectory();
}

void PosixFileSystem::Copy(const std::string& from, const std::string& to) {
  int in = ::open(PathOf(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) ThrowFromErrno(errno, "copy " + from);
  FdCloser inCloser{in};
  // The copy is written aside and renamed over the target, so a failure leaves it as it was.
  std::string temporary = PathOf(to + ".copying");
  int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) ThrowFromErrno(errno, "copy to " + to);
  FdCloser outCloser{out};
  try {
    char buffer[1 << 16];
    for (;;) {
      ssize_t n = ::read(in, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowFromErrno(errno, "copy " + from);
      }
      if (n == 0) break;
      for (ssize_t done = 0; done < n;) {
        ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
        if (w < 0) {
          if (errno == EINTR) continue;
          ThrowFromErrno(errno, "copy to " + to);
        }
        done += w;
      }
    }
    if (::fsync(out) != 0) ThrowFromErrno(errno, "copy to " + to);
    if (::rename(temporary.c_str(), PathOf(to).c_str()) != 0)
      ThrowFromErrno(errno, "copy to " + to);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  SyncDirectory();
}

}  // namespace duebook
