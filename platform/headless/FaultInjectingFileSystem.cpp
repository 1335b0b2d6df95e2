#include "platform/headless/FaultInjectingFileSystem.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace duebook {

// What each change of a file since its last Sync replaced, oldest first, so that a crash can
// take the changes back from the newest down to any of them.
class UndoLog {
 public:
  // Call just before a write of size bytes (size > 0) at offset.
  void BeforeWrite(RandomAccessFile& file, std::uint64_t offset, std::uint64_t size) {
    Record(file, offset, size);
  }

  // Call just before the file is cut to length.
  void BeforeCut(RandomAccessFile& file, std::uint64_t length) {
    if (length < file.Length()) Record(file, length, 0);
  }

  void Clear() { changes_.clear(); }

  std::size_t Size() const { return changes_.size(); }

  // Bytes written by change i; 0 for a cut.
  std::uint64_t Written(std::size_t i) const { return changes_[i].written; }

  // Takes back every change after the first kept ones; of change number kept (counted from 0)
  // the first tornBytes bytes stay, as of a write cut short by the power loss.
  void KeepOnly(RandomAccessFile& file, std::size_t kept, std::uint64_t tornBytes) const {
    for (std::size_t i = changes_.size(); i-- > kept;) {
      const Change& change = changes_[i];
      const std::uint64_t stays = i == kept ? tornBytes : 0;
      if (stays < change.oldBytes.size()) {
        file.WriteAt(change.offset + stays, std::string_view(change.oldBytes).substr(stays));
      }
      file.Truncate(stays == 0 ? change.oldLength
                               : std::max(change.oldLength, change.offset + stays));
    }
  }

 private:
  struct Change {
    std::uint64_t offset;
    std::string oldBytes;  // what stood from offset up to the old end of the file or of the write
    std::uint64_t oldLength;
    std::uint64_t written;
  };

  void Record(RandomAccessFile& file, std::uint64_t offset, std::uint64_t written) {
    Change change{offset, {}, file.Length(), written};
    if (offset < change.oldLength) {
      const std::uint64_t end =
          written == 0 ? change.oldLength : std::min(change.oldLength, offset + written);
      change.oldBytes.resize(end - offset);
      change.oldBytes.resize(file.ReadAt(offset, change.oldBytes.data(), change.oldBytes.size()));
    }
    changes_.push_back(std::move(change));
  }

  std::vector<Change> changes_;
};

namespace {

// The folder that holds name's entry: "" for a file of the directory itself.
std::string FolderHoldingEntry(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

std::string WholeFileBytes(FileSystem& files, const std::string& name) {
  const std::unique_ptr<RandomAccessFile> file = files.Open(name);
  std::string bytes(file->Length(), '\0');
  bytes.resize(file->ReadAt(0, bytes.data(), bytes.size()));
  return bytes;
}

class FaultInjectingFile : public RandomAccessFile {
 public:
  FaultInjectingFile(FaultInjectingFileSystem& owner, std::unique_ptr<RandomAccessFile> base,
                     std::string name, std::shared_ptr<UndoLog> log)
      : owner_(owner), base_(std::move(base)), name_(std::move(name)), log_(std::move(log)) {}

  std::uint64_t Length() override {
    owner_.Step("length " + name_);
    return base_->Length();
  }
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
    owner_.Step("read " + name_);
    return base_->ReadAt(offset, buffer, size);
  }
  std::unique_ptr<FileView> View(std::uint64_t length) override {
    owner_.Step("view " + name_);
    return base_->View(length);
  }
  void WriteAt(std::uint64_t offset, std::string_view data) override {
    owner_.Step("write " + name_, name_);
    if (!data.empty()) log_->BeforeWrite(*base_, offset, data.size());
    base_->WriteAt(offset, data);
  }
  void Truncate(std::uint64_t length) override {
    owner_.Step("truncate " + name_, name_);
    log_->BeforeCut(*base_, length);
    base_->Truncate(length);
  }
  void Sync() override {
    owner_.Step("sync " + name_);
    base_->Sync();
    log_->Clear();
  }
  // No operation: it changes nothing that a crash or a failure could show.
  void StartWriteBack() override { base_->StartWriteBack(); }

 private:
  FaultInjectingFileSystem& owner_;
  std::unique_ptr<RandomAccessFile> base_;
  std::string name_;
  // The log of the file this object has open, under whatever name the file now has.
  std::shared_ptr<UndoLog> log_;
};

}  // namespace

void FaultInjectingFileSystem::SetCrashLoss(CrashLoss loss, std::uint32_t seed) {
  loss_ = loss;
  random_.seed(seed);
}

void FaultInjectingFileSystem::Step(const std::string& what, const std::string& changedName) {
  long k = ++count_;
  if (k == crashAt_) {
    LosePower();
    throw SimulatedCrash{k};
  }
  if (auto it = failures_.find(k); it != failures_.end()) {
    throw PlatformError(it->second, "injected failure of " + what);
  }
  if (!changedName.empty()) {
    if (auto it = protected_.find(changedName); it != protected_.end()) {
      throw PlatformError(it->second, "protected file: " + what);
    }
  }
}

void FaultInjectingFileSystem::LogUnsyncedChange(const std::string& name, bool folder) {
  UnsyncedChange change{name, folder, std::nullopt, nullptr};
  if (!folder && base_.Exists(name)) {
    change.formerBytes = WholeFileBytes(base_, name);
    if (const auto log = logs_.find(name); log != logs_.end()) change.formerLog = log->second;
  }
  unsyncedChanges_.push_back(std::move(change));
}

void FaultInjectingFileSystem::FolderSynced(const std::string& folder) {
  std::erase_if(unsyncedChanges_, [&folder](const UnsyncedChange& change) {
    return FolderHoldingEntry(change.name) == folder;
  });
}

void FaultInjectingFileSystem::ForgetFilesIn(const std::string& folder) {
  std::erase_if(logs_,
                [&folder](const auto& entry) { return entry.first.starts_with(folder + "/"); });
}

void FaultInjectingFileSystem::TakeBack(const UnsyncedChange& change) {
  const std::string& name = change.name;
  if (change.folder) {
    if (base_.Exists(name)) base_.RemoveFolder(name);
    ForgetFilesIn(name);
    return;
  }
  if (base_.Exists(name)) base_.Remove(name);
  logs_.erase(name);
  if (change.formerBytes) {
    base_.Open(name)->WriteAt(0, *change.formerBytes);
    if (change.formerLog) logs_[name] = change.formerLog;
  }
}

void FaultInjectingFileSystem::LosePower() {
  // The directory changes first, newest first, so that each file's log then meets the file it
  // was kept for.
  for (auto change = unsyncedChanges_.rbegin(); change != unsyncedChanges_.rend(); ++change) {
    const bool lost = loss_ == CrashLoss::kUnsynced || loss_ == CrashLoss::kWriteBack ||
                      (loss_ == CrashLoss::kRandom && std::bernoulli_distribution(0.5)(random_));
    if (lost) TakeBack(*change);
  }
  unsyncedChanges_.clear();
  for (const auto& [name, log] : logs_) {
    const std::size_t changes = log->Size();
    std::size_t kept = changes;
    std::uint64_t tornBytes = 0;
    if (loss_ == CrashLoss::kUnsynced || loss_ == CrashLoss::kWriteBack) kept = 0;
    if (loss_ == CrashLoss::kRandom) {
      kept = std::uniform_int_distribution<std::size_t>(0, changes)(random_);
      if (kept < changes && log->Written(kept) > 1) {
        tornBytes =
            std::uniform_int_distribution<std::uint64_t>(0, log->Written(kept) - 1)(random_);
      }
    }
    if (kept == changes) continue;
    const std::unique_ptr<RandomAccessFile> file = base_.Open(name);
    const std::uint64_t grownTo = file->Length();
    log->KeepOnly(*file, kept, tornBytes);
    const std::uint64_t length = file->Length();
    if (loss_ == CrashLoss::kWriteBack && grownTo > length) {
      file->WriteAt(length, std::string(grownTo - length, '\0'));
    }
  }
  // The objects still open belong to the run that lost its power: what they do from now on is
  // never taken back.
  logs_.clear();
}

std::unique_ptr<RandomAccessFile> FaultInjectingFileSystem::Open(const std::string& name) {
  Step("open " + name);
  if (!base_.Exists(name)) {
    if (folderSyncsDeferred_) {
      LogUnsyncedChange(name, false);
    } else {
      FolderSynced(FolderHoldingEntry(name));
    }
  }
  std::unique_ptr<RandomAccessFile> file = base_.Open(name);
  std::shared_ptr<UndoLog>& log = logs_[name];
  if (!log) log = std::make_shared<UndoLog>();
  return std::make_unique<FaultInjectingFile>(*this, std::move(file), name, log);
}

bool FaultInjectingFileSystem::Exists(const std::string& name) {
  Step("exists " + name);
  return base_.Exists(name);
}

void FaultInjectingFileSystem::Rename(const std::string& from, const std::string& to) {
  Step("rename " + from + " to " + to, protected_.count(from) ? from : to);
  if (folderSyncsDeferred_) throw std::logic_error("a rename while folder syncs are deferred");
  base_.Rename(from, to);
  FolderSynced(FolderHoldingEntry(from));
  FolderSynced(FolderHoldingEntry(to));
  // The file replaced is gone with its unsynced writes; the one renamed takes its log along,
  // and a folder renamed the logs of its files and the unsynced changes in it.
  auto moving = logs_.extract(from);
  logs_.erase(to);
  if (moving) {
    moving.key() = to;
    logs_.insert(std::move(moving));
  }
  const std::string folder = from + "/";
  for (auto it = logs_.lower_bound(folder); it != logs_.end() && it->first.starts_with(folder);) {
    auto file = logs_.extract(it++);
    file.key() = to + "/" + file.key().substr(folder.size());
    logs_.insert(std::move(file));
  }
  for (UnsyncedChange& change : unsyncedChanges_) {
    if (change.name.starts_with(folder)) change.name = to + "/" + change.name.substr(folder.size());
  }
}

void FaultInjectingFileSystem::Remove(const std::string& name) {
  Step("remove " + name, name);
  if (folderSyncsDeferred_ && base_.Exists(name)) LogUnsyncedChange(name, false);
  base_.Remove(name);
  if (!folderSyncsDeferred_) FolderSynced(FolderHoldingEntry(name));
  logs_.erase(name);
}

void FaultInjectingFileSystem::Copy(const std::string& from, const std::string& to) {
  Step("copy " + from + " to " + to, to);
  if (folderSyncsDeferred_ && base_.Exists(from)) LogUnsyncedChange(to, false);
  base_.Copy(from, to);
  if (!folderSyncsDeferred_) FolderSynced(FolderHoldingEntry(to));
  // The copy's data is durable whole on return: a new file with nothing unsynced.
  logs_.erase(to);
}

void FaultInjectingFileSystem::LinkOrCopy(const std::string& from, const std::string& to) {
  Step("link or copy " + from + " to " + to, to);
  if (folderSyncsDeferred_ && base_.Exists(from)) LogUnsyncedChange(to, false);
  base_.LinkOrCopy(from, to);
  if (!folderSyncsDeferred_) FolderSynced(FolderHoldingEntry(to));
  // from's data is durable whole on return, under both names.
  if (const auto log = logs_.find(from); log != logs_.end()) log->second->Clear();
  logs_.erase(to);
}

bool FaultInjectingFileSystem::SharesData(const std::string& name) {
  Step("look at " + name);
  return base_.SharesData(name);
}

void FaultInjectingFileSystem::CreateFolder(const std::string& name) {
  Step("create folder " + name, name);
  if (!base_.Exists(name)) {
    if (folderSyncsDeferred_) {
      LogUnsyncedChange(name, true);
    } else {
      FolderSynced(FolderHoldingEntry(name));
    }
  }
  base_.CreateFolder(name);
}

std::vector<std::string> FaultInjectingFileSystem::ListFolder(const std::string& name) {
  Step("list folder " + name);
  return base_.ListFolder(name);
}

void FaultInjectingFileSystem::RemoveFolder(const std::string& name) {
  Step("remove folder " + name, name);
  if (folderSyncsDeferred_) {
    throw std::logic_error("a folder removed while folder syncs are deferred");
  }
  base_.RemoveFolder(name);
  FolderSynced(FolderHoldingEntry(name));
  ForgetFilesIn(name);
  std::erase_if(unsyncedChanges_, [&name](const UnsyncedChange& change) {
    return change.name.starts_with(name + "/");
  });
}

bool FaultInjectingFileSystem::DeferFolderSyncs(bool deferred) {
  base_.DeferFolderSyncs(deferred);
  return std::exchange(folderSyncsDeferred_, deferred);
}

void FaultInjectingFileSystem::SyncFolder(const std::string& folder) {
  Step("sync folder " + folder);
  base_.SyncFolder(folder);
  FolderSynced(folder);
}

}  // namespace duebook
