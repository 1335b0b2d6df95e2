#pragma once

#include <string>

namespace duebook {

// The one run of the system in a data folder: an advisory lock (flock) on a lock file there,
// held for as long as the object lives. The lock is the kernel's, not the file's: it goes with
// the process however the process ends, so a lock file left by a killed run never blocks.
class DataFolderLock {
 public:
  // Opens directory/name (creating it when missing) and takes the lock if no other process
  // holds it. PlatformError when the file cannot be opened.
  DataFolderLock(const std::string& directory, const std::string& name);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False when another process holds the lock: the system runs there already.
  bool Held() const { return held_; }

 private:
  int fd_;
  bool held_;
};

}  // namespace duebook
