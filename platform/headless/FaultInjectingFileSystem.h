#pragma once

#include <map>
#include <string>

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

namespace duebook {

// Thrown in place of a file operation when a test stops the run there as a power loss would:
// no program catches it, and everything written before it stays on disk.
struct SimulatedCrash {
  long operation;
};

// Wraps a real file system and fails chosen operations. Every call counts as one operation,
// on the file system and on the files it opened alike (Open, Exists, Rename, Remove, Copy,
// Length, ReadAt, WriteAt, Truncate, Sync), numbered from 1.
class FaultInjectingFileSystem : public FileSystem {
 public:
  explicit FaultInjectingFileSystem(FileSystem& base) : base_(base) {}

  // Operation number k (counted from the first operation of this object) throws
  // PlatformError(code) instead of running.
  void FailOperation(long k, ErrorCode code) { failures_[k] = code; }

  // Operation number k throws SimulatedCrash instead of running.
  void CrashAtOperation(long k) { crashAt_ = k; }

  // Every WriteAt, Truncate, Rename, Remove and Copy that would change name fails with code, as on
  // a write-protected file.
  void ProtectFile(const std::string& name, ErrorCode code) { protected_[name] = code; }

  // How many operations have been attempted so far.
  long OperationCount() const { return count_; }

  std::unique_ptr<RandomAccessFile> Open(const std::string& name) override;
  bool Exists(const std::string& name) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) override;
  void Copy(const std::string& from, const std::string& to) override;

  // Counts one operation and throws if it is to fail; name is the file it changes, if any.
  void Step(const std::string& what, const std::string& changedName = "");

 private:
  FileSystem& base_;
  long count_ = 0;
  long crashAt_ = 0;
  std::map<long, ErrorCode> failures_;
  std::map<std::string, ErrorCode> protected_;
};

}  // namespace duebook
