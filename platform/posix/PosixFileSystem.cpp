#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/PlatformError.h"
#include "platform/QuietThread.h"

namespace duebook {
namespace {

// A file mapped into memory read-only and shared, so that its pages are those of the page cache
// and take no memory of the process's own.
class MappedView : public FileView {
 public:
  MappedView(void* start, std::size_t length) : start_(start), length_(length) {}
  ~MappedView() override {
    if (length_ > 0) ::munmap(start_, length_);
  }
  MappedView(const MappedView&) = delete;
  MappedView& operator=(const MappedView&) = delete;

  std::string_view Bytes() const override {
    return {static_cast<const char*>(start_), length_};
  }

 private:
  void* start_;
  std::size_t length_;
};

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

  std::unique_ptr<FileView> View(std::uint64_t length) override {
    // An empty mapping is refused by the system; an empty view needs none.
    if (length == 0) return std::make_unique<MappedView>(nullptr, 0);
    // Populated at once: a view is made to be read whole, and one call maps every page.
    void* start = ::mmap(nullptr, static_cast<std::size_t>(length), PROT_READ,
                         MAP_SHARED | MAP_POPULATE, fd_, 0);
    if (start == MAP_FAILED) ThrowFromErrno(errno, "map " + path_);
    return std::make_unique<MappedView>(start, static_cast<std::size_t>(length));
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

  // The data and the length, all that a read after a power loss needs: the times are left to
  // the file system, which spares a rewrite in place its journal commit.
  void Sync() override {
    if (::fdatasync(fd_) != 0) ThrowFromErrno(errno, "sync " + path_);
  }

  // Only Linux can be asked to start the writing without waiting; a failure is the Sync's to
  // report.
  void StartWriteBack() override {
#ifdef __linux__
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  }

 private:
  int fd_;
  std::string path_;
  bool writable_;
};

// Closes fd from a thread of its own, or here when no thread can be started.
void LetGo(int fd) {
  try {
    StartQuietThread([fd] { ::close(fd); }).detach();
  } catch (const std::system_error&) {
    ::close(fd);
  }
}

// Closes a descriptor on every way out of a scope.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

void PosixFileSystem::SyncDirectoryOf(const std::string& name) {
  if (folderSyncsDeferred_) return;
  const std::size_t slash = name.rfind('/');
  SyncFolder(slash == std::string::npos ? std::string() : name.substr(0, slash));
}

bool PosixFileSystem::DeferFolderSyncs(bool deferred) {
  return std::exchange(folderSyncsDeferred_, deferred);
}

void PosixFileSystem::SyncFolder(const std::string& folder) {
  const std::string path = folder.empty() ? directory_ : PathOf(folder);
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowFromErrno(errno, "open directory " + path);
  FdCloser closer{fd};
  // Some file systems have nothing to sync for a directory and say so with EINVAL.
  if (::fsync(fd) != 0 && errno != EINVAL) ThrowFromErrno(errno, "sync directory " + path);
}

std::unique_ptr<RandomAccessFile> PosixFileSystem::Open(const std::string& name) {
  std::string path = PathOf(name);
  // An existing file, the usual case, takes one open; a missing one is created exclusively,
  // so that only a file this call made has its directory entry synced.
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  bool created = false;
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  }
  bool writable = fd >= 0;
  // A write-protected file can still be read: only a write to it fails.
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    int openError = errno;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) errno = openError;
  }
  if (fd < 0) ThrowFromErrno(errno, "open " + path);
  auto file = std::make_unique<PosixFile>(fd, path, writable);
  if (created) SyncDirectoryOf(name);
  return file;
}

bool PosixFileSystem::Exists(const std::string& name) {
  struct stat st {};
  return ::stat(PathOf(name).c_str(), &st) == 0;
}

void PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  // A file replaced keeps its space until its last reference goes, and giving back the space
  // of a payables file of hundreds of megabytes takes longer than writing its successor. So a
  // reference is held across the rename and let go by a thread of its own.
  const int replaced = ::open(PathOf(to).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) {
    const int error = errno;
    if (replaced >= 0) ::close(replaced);
    ThrowFromErrno(error, "rename " + from + " to " + to);
  }
  if (replaced >= 0) {
    // A file that keeps another name (a backup's link) keeps its space: nothing to wait for.
    struct stat status {};
    if (::fstat(replaced, &status) == 0 && status.st_nlink > 0) {
      ::close(replaced);
    } else {
      LetGo(replaced);
    }
  }
  SyncDirectoryOf(to);
  if (from.substr(0, from.rfind('/') + 1) != to.substr(0, to.rfind('/') + 1)) SyncDirectoryOf(from);
}

void PosixFileSystem::Remove(const std::string& name) {
  if (::unlink(PathOf(name).c_str()) != 0) ThrowFromErrno(errno, "remove " + name);
  SyncDirectoryOf(name);
}

void PosixFileSystem::Copy(const std::string& from, const std::string& to) {
  int in = ::open(PathOf(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) ThrowFromErrno(errno, "copy " + from);
  FdCloser inCloser{in};
  // The copy is written aside and renamed over the target, so a failure leaves it as it was.
  std::string temporary = PathOf(to + std::string(kCopyingSuffix));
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
  SyncDirectoryOf(to);
}

void PosixFileSystem::LinkOrCopy(const std::string& from, const std::string& to) {
  {
    // What was written to from and not yet synced becomes durable, as a copy's data would: its
    // data and length, as a file's Sync makes them.
    const int in = ::open(PathOf(from).c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) ThrowFromErrno(errno, "link " + from);
    const FdCloser inCloser{in};
    if (::fdatasync(in) != 0) ThrowFromErrno(errno, "link " + from);
  }
  if (::link(PathOf(from).c_str(), PathOf(to).c_str()) != 0) {
    const int error = errno;
    // A file system without hard links (FAT on a stick, some network shares) gets a copy.
    if (error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == EMLINK) {
      Copy(from, to);
      return;
    }
    ThrowFromErrno(error, "link " + from + " as " + to);
  }
  SyncDirectoryOf(to);
}

bool PosixFileSystem::SharesData(const std::string& name) {
  struct stat status {};
  if (::stat(PathOf(name).c_str(), &status) != 0) ThrowFromErrno(errno, "look at " + name);
  return status.st_nlink > 1;
}

void PosixFileSystem::CreateFolder(const std::string& name) {
  if (::mkdir(PathOf(name).c_str(), 0755) != 0) {
    if (errno == EEXIST) return;
    ThrowFromErrno(errno, "create folder " + name);
  }
  SyncDirectoryOf(name);
}

std::vector<std::string> PosixFileSystem::ListFolder(const std::string& name) {
  std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(PathOf(name).c_str()), ::closedir);
  if (!folder) {
    if (errno == ENOENT) return {};
    ThrowFromErrno(errno, "list folder " + name);
  }
  std::vector<std::string> entries;
  for (;;) {
    // readdir tells its end from a failure only by errno.
    errno = 0;
    const dirent* entry = ::readdir(folder.get());
    if (entry == nullptr) {
      if (errno != 0) ThrowFromErrno(errno, "list folder " + name);
      return entries;
    }
    const std::string entryName = entry->d_name;
    if (entryName != "." && entryName != "..") entries.push_back(entryName);
  }
}

void PosixFileSystem::RemoveFolder(const std::string& name) {
  for (const std::string& entry : ListFolder(name)) {
    const std::string path = PathOf(name + "/" + entry);
    if (::unlink(path.c_str()) != 0) ThrowFromErrno(errno, "remove " + name + "/" + entry);
  }
  if (::rmdir(PathOf(name).c_str()) != 0) ThrowFromErrno(errno, "remove folder " + name);
  SyncDirectoryOf(name);
}

}  // namespace duebook
