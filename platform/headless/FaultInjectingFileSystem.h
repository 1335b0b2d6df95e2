#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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

// What a simulated crash leaves of each file's writes (WriteAt, Truncate) since its last Sync,
// and of the directory changes made while folder syncs were deferred and not yet synced.
// Every other directory change that returned survives, as FileSystem promises: a file created
// by Open, renamed, removed or copied stays so, and a copy's data with it. The data of a file
// survives only as far as it was synced; a file created and never synced survives empty.
enum class CrashLoss {
  kNone,       // every write and change stays, as when the disk had written them all back anyway
  kUnsynced,   // every unsynced write and change is lost
  kRandom,     // each file keeps the oldest few of its unsynced writes, the last of them perhaps
               // torn, and each unsynced change is kept or lost on its own, in any order; how
               // many is drawn from a generator the test seeds
  kWriteBack,  // every unsynced write and change is lost, but a file keeps the length it had
               // grown to, zero bytes where its data never came: the new length reached the
               // disk, the data not
};

// The undo log of one file's unsynced writes (defined with the injector).
class UndoLog;

// Wraps a real file system and fails chosen operations. Every call counts as one operation,
// on the file system and on the files it opened alike (Open, Exists, Rename, Remove, Copy,
// LinkOrCopy, SharesData, CreateFolder, ListFolder, RemoveFolder, Length, ReadAt, View, WriteAt,
// Truncate, Sync, SyncFolder), numbered from 1.
//
// While folder syncs are deferred, a file created by Open, a folder created, a copy, a link
// and a removal are logged until their folder is synced, so that a crash can take them back;
// a rename or a folder's removal then is refused (std::logic_error): no caller defers them.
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
  bool DeferFolderSyncs(bool deferred) override;
  void SyncFolder(const std::string& folder) override;

  // Counts one operation and throws if it is to fail; name is the file it changes, if any.
  void Step(const std::string& what, const std::string& changedName = "");

 private:
  // A directory change made while folder syncs were deferred and not yet synced: name is new
  // (a file or a folder) or, with formerBytes, had those bytes before it was replaced or
  // removed, and the log of its unsynced writes then.
  struct UnsyncedChange {
    std::string name;
    bool folder = false;
    std::optional<std::string> formerBytes;
    std::shared_ptr<UndoLog> formerLog;
  };

  // Brings the disk to what the power loss leaves; the files start afresh with nothing
  // unsynced.
  void LosePower();

  // Logs a change of name about to be made while folder syncs are deferred.
  void LogUnsyncedChange(const std::string& name, bool folder);

  // The changes of folder's entries became durable.
  void FolderSynced(const std::string& folder);

  // Takes back an unsynced change that the power loss loses.
  void TakeBack(const UnsyncedChange& change);

  // The logs of the files of a folder that is gone.
  void ForgetFilesIn(const std::string& folder);

  FileSystem& base_;
  long count_ = 0;
  long crashAt_ = 0;
  std::map<long, ErrorCode> failures_;
  std::map<std::string, ErrorCode> protected_;
  CrashLoss loss_ = CrashLoss::kNone;
  std::mt19937 random_;
  // Each file's undo log by its current name; a file removed or replaced leaves the map.
  std::map<std::string, std::shared_ptr<UndoLog>> logs_;
  bool folderSyncsDeferred_ = false;
  // Oldest first.
  std::vector<UnsyncedChange> unsyncedChanges_;
};

}  // namespace duebook
