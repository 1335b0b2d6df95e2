#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PlatformError.h"

namespace duebook {

// The bytes of a file in memory, read-only, as they stood when the view was made: a reader that
// takes records in any order reads them without a call each. Valid while the object lives.
class FileView {
 public:
  virtual ~FileView() = default;
  // The bytes viewed, from the start of the file.
  virtual std::string_view Bytes() const = 0;
};

// An open file with random access. Every failure throws PlatformError.
class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;  // closes the file

  // The file's length in bytes.
  virtual std::uint64_t Length() = 0;

  // Reads up to size bytes at offset into buffer and returns how many were read: fewer than
  // size only at the end of the file.
  virtual std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) = 0;

  // The first length bytes of the file (at most its length) as a view. Writes to the file
  // while the view lives may or may not show in it; the file must not be cut shorter than
  // length while the view lives. The view may outlive this object.
  virtual std::unique_ptr<FileView> View(std::uint64_t length) = 0;

  // Writes all of data at offset, growing the file if needed. On failure part of the data may
  // have been written.
  virtual void WriteAt(std::uint64_t offset, std::string_view data) = 0;

  // Cuts the file to length bytes (a length beyond the end leaves it as it is). Undoes
  // records appended to a file whose earlier length the caller kept.
  virtual void Truncate(std::uint64_t length) = 0;

  // Makes everything written so far durable before returning. After a power loss a write not
  // yet synced may be lost, kept or torn.
  virtual void Sync() = 0;

  // Starts writing what was written so far to the disk and returns without waiting for it, so
  // that the disk works while the caller goes on and a later Sync waits less. Makes nothing
  // durable.
  virtual void StartWriteBack() {}
};

// The temporary file a copy to name writes before renaming it to name: what a copy cut short
// by a kill leaves behind.
inline constexpr std::string_view kCopyingSuffix = ".copying";

// The files of the data directory, named without a path (PAY.DAT, pay.dtb), and of its
// folders, named with the folder first (backups/2026-12-23_151204_erase-vendors/VEND.DAT).
// Names are used exactly as given: one spelling per file is the caller's rule.
//
// Every change of the directory or of one of its folders (a creation by Open or CreateFolder,
// Rename, Remove, Copy, LinkOrCopy, RemoveFolder) is durable on return: a change that returned
// survives a power loss. The data of the file it names survives only as far as it was synced,
// except that Copy makes its copy durable whole. While folder syncs are deferred
// (FolderSyncsDeferred) a change is durable only once its folder is synced (SyncFolder) or
// another change in that folder made durable on return: until then a power loss may keep it or
// lose it, apart from the others.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Defers the syncs of folders (deferred true) or makes every change durable on return again,
  // and returns whether they were deferred before. A file system that has nothing to defer
  // keeps every change durable on return.
  virtual bool DeferFolderSyncs(bool deferred) {
    (void)deferred;
    return false;
  }

  // Makes every change of the folder's entries durable ("" for the directory itself): one sync
  // for all the changes made in it since the last.
  virtual void SyncFolder(const std::string& folder) { (void)folder; }

  // Opens name for reading and writing, creating an empty file when none exists. The caller
  // owns the file.
  virtual std::unique_ptr<RandomAccessFile> Open(const std::string& name) = 0;

  // Whether a file of that name exists.
  virtual bool Exists(const std::string& name) = 0;

  // Renames from to to, replacing any file named to, in one step: after a power loss either
  // name holds the file whole. A folder is renamed the same way, to a name not in use.
  virtual void Rename(const std::string& from, const std::string& to) = 0;

  // Removes name; FileNotFound when it does not exist.
  virtual void Remove(const std::string& name) = 0;

  // Replaces to by a byte-for-byte copy of from, in one step, its data durable on return: on
  // failure to is as it was. FileNotFound when from does not exist.
  virtual void Copy(const std::string& from, const std::string& to) = 0;

  // Gives the new name to from's data as it stands, durable whole on return: as a second name
  // of the same data (a hard link) where the file system keeps them, else as a Copy. A write in
  // place through either name may then reach both, so it suits only a file that is never
  // written in place again, only replaced whole. FileNotFound when from does not exist.
  virtual void LinkOrCopy(const std::string& from, const std::string& to) { Copy(from, to); }

  // Whether name's data has another name too, as LinkOrCopy gives it; never on a file system
  // that keeps no links. FileNotFound when name does not exist.
  virtual bool SharesData(const std::string& name) {
    if (!Exists(name)) throw PlatformError(ErrorCode::FileNotFound, "no file " + name);
    return false;
  }

  // Creates the folder name; nothing happens when it exists already.
  virtual void CreateFolder(const std::string& name) = 0;

  // The names of the entries of the folder name, in no set order; none when it does not exist.
  virtual std::vector<std::string> ListFolder(const std::string& name) = 0;

  // Removes the folder name with the files in it; FileNotFound when it does not exist.
  virtual void RemoveFolder(const std::string& name) = 0;
};

// Defers the folder syncs of a file system while it lives, so that the caller syncs once a
// folder in which it made several changes, before anything relies on them.
class FolderSyncsDeferred {
 public:
  explicit FolderSyncsDeferred(FileSystem& files)
      : files_(files), wereDeferred_(files.DeferFolderSyncs(true)) {}
  ~FolderSyncsDeferred() { files_.DeferFolderSyncs(wereDeferred_); }
  FolderSyncsDeferred(const FolderSyncsDeferred&) = delete;
  FolderSyncsDeferred& operator=(const FolderSyncsDeferred&) = delete;

 private:
  FileSystem& files_;
  bool wereDeferred_;
};

}  // namespace duebook
