#include "platform/headless/FaultInjectingFileSystem.h"

#include <algorithm>
#include <memory>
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

void FaultInjectingFileSystem::LosePower() {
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
  base_.Rename(from, to);
  // The file replaced is gone with its unsynced writes; the one renamed takes its log along,
  // and a folder renamed the logs of its files.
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
}

void FaultInjectingFileSystem::Remove(const std::string& name) {
  Step("remove " + name, name);
  base_.Remove(name);
  logs_.erase(name);
}

void FaultInjectingFileSystem::Copy(const std::string& from, const std::string& to) {
  Step("copy " + from + " to " + to, to);
  base_.Copy(from, to);
  // The copy is durable whole on return: a new file with nothing unsynced.
  logs_.erase(to);
}

void FaultInjectingFileSystem::LinkOrCopy(const std::string& from, const std::string& to) {
  Step("link or copy " + from + " to " + to, to);
  base_.LinkOrCopy(from, to);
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
  base_.CreateFolder(name);
}

std::vector<std::string> FaultInjectingFileSystem::ListFolder(const std::string& name) {
  Step("list folder " + name);
  return base_.ListFolder(name);
}

void FaultInjectingFileSystem::RemoveFolder(const std::string& name) {
  Step("remove folder " + name, name);
  base_.RemoveFolder(name);
  std::erase_if(logs_, [&name](const auto& entry) { return entry.first.starts_with(name + "/"); });
}

}  // namespace duebook
