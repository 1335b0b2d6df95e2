#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace duebook {

// The files of one directory of the machine's file system, through POSIX calls.
class PosixFileSystem : public FileSystem {
 public:
  // directory: where the data files live ("." for the current directory).
  explicit PosixFileSystem(std::string directory) : directory_(std::move(directory)) {}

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

  // The path of a file of the directory.
  std::string PathOf(const std::string& name) const { return directory_ + "/" + name; }

 private:
  // Makes the entries of the folder that holds name durable (the directory's own for a name
  // without a folder): a file created, renamed or removed stays so after a power loss. Nothing
  // while folder syncs are deferred.
  void SyncDirectoryOf(const std::string& name);

  std::string directory_;
  bool folderSyncsDeferred_ = false;
};

}  // namespace duebook
