#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"

namespace duebook {

// Thrown in place of a file operation when a test stops the run there as a power loss would.
// No program catches it. Before it is thrown the disk is brought to what the power loss
// leaves (see CrashLoss), so the test can go straight on to reopen the files and recover.
struct SimulatedCrash {
  long operation;
};

// What a simulated crash leaves of each file's writes (WriteAt, Truncate) since its last Sync.
// Whatever the choice, every directory change that returned survives, as FileSystem promises:
// a file created by Open, renamed, removed or copied stays so, and a copy's data with it. The
// data of a file survives only as far as it was synced; a file created and never synced
// survives empty.
enum class CrashLoss {
  kNone,       // every write stays, as when the disk had written them all back anyway
  kUnsynced,   // every unsynced write is lost
  kRandom,     // each file keeps the oldest few of its unsynced writes, the last of them perhaps
               // torn; how many is drawn from a generator the test seeds
  kWriteBack,  // every unsynced write is lost, but a file keeps the length it had grown to, zero
               // bytes where its data never came: the new length reached the disk, the data not
};

// The undo log of one file's unsynced writes (defined with the injector).
class UndoLog;

// Wraps a real file system and fails chosen operations. Every call counts as one operation,
// on the file system and on the files it opened alike (Open, Exists, Rename, Remove, Copy,
// LinkOrCopy, SharesData, CreateFolder, ListFolder, RemoveFolder, Length, ReadAt, View, WriteAt,
// Truncate, Sync), numbered from 1.
//
// To undo at a crash what was not synced, the injector keeps an undo log for each file under
// its current name, shared by the file's open objects and following it through Rename, so a
// crash reaches it after those objects are gone. A change made behind the injector's back to
// a file with unsynced writes through it would be undone wrongly: tests change files directly
// only before or after a run through the injector.
class FaultInjectingFileSystem : public FileSystem {
 public:
  explicit FaultInjectingFileSystem(FileSystem& base) : base_(base) {}

  // Operation number k (counted from the first operation of this object) throws
  // PlatformError(code) instead of running.
  void FailOperation(long k, ErrorCode code) { failures_[k] = code; }

  // Operation number k throws SimulatedCrash instead of running.
  void CrashAtOperation(long k) { crashAt_ = k; }

  // What a crash does to the writes not yet synced; seed drives kRandom. Until this is called
  // a crash keeps every write (kNone).
  void SetCrashLoss(CrashLoss loss, std::uint32_t seed = 0);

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
  void LinkOrCopy(const std::string& from, const std::string& to) override;
  bool SharesData(const std::string& name) override;
  void CreateFolder(const std::string& name) override;
  std::vector<std::string> ListFolder(const std::string& name) override;
  void RemoveFolder(const std::string& name) override;

  // Counts one operation and throws if it is to fail; name is the file it changes, if any.
  void Step(const std::string& what, const std::string& changedName = "");

 private:
  // Brings the disk to what the power loss leaves; the files start afresh with nothing
  // unsynced.
  void LosePower();

  FileSystem& base_;
  long count_ = 0;
  long crashAt_ = 0;
  std::map<long, ErrorCode> failures_;
  std::map<std::string, ErrorCode> protected_;
  CrashLoss loss_ = CrashLoss::kNone;
  std::mt19937 random_;
  // Each file's undo log by its current name; a file removed or replaced leaves the map.
  std::map<std::string, std::shared_ptr<UndoLog>> logs_;
};

}  // namespace duebook
