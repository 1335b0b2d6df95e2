#include "platform/headless/FaultInjectingFileSystem.h"

namespace duebook {
namespace {

class FaultInjectingFile : public RandomAccessFile {
 public:
  FaultInjectingFile(FaultInjectingFileSystem& owner, std::unique_ptr<RandomAccessFile> base,
                     std::string name)
      : owner_(owner), base_(std::move(base)), name_(std::move(name)) {}

  std::uint64_t Length() override {
    owner_.Step("length " + name_);
    return base_->Length();
  }
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
    owner_.Step("read " + name_);
    return base_->ReadAt(offset, buffer, size);
  }
  void WriteAt(std::uint64_t offset, std::string_view data) override {
    owner_.Step("write " + name_, name_);
    base_->WriteAt(offset, data);
  }
  void Truncate(std::uint64_t length) override {
    owner_.Step("truncate " + name_, name_);
    base_->Truncate(length);
  }
  void Sync() override {
    owner_.Step("sync " + name_);
    base_->Sync();
  }

 private:
  FaultInjectingFileSystem& owner_;
  std::unique_ptr<RandomAccessFile> base_;
  std::string name_;
};

}  // namespace

void FaultInjectingFileSystem::Step(const std::string& what, const std::string& changedName) {
  long k = ++count_;
  if (k == crashAt_) throw SimulatedCrash{k};
  if (auto it = failures_.find(k); it != failures_.end()) {
    throw PlatformError(it->second, "injected failure of " + what);
  }
  if (!changedName.empty()) {
    if (auto it = protected_.find(changedName); it != protected_.end()) {
      throw PlatformError(it->second, "protected file: " + what);
    }
  }
}

std::unique_ptr<RandomAccessFile> FaultInjectingFileSystem::Open(const std::string& name) {
  Step("open " + name);
  return std::make_unique<FaultInjectingFile>(*this, base_.Open(name), name);
}

bool FaultInjectingFileSystem::Exists(const std::string& name) {
  Step("exists " + name);
  return base_.Exists(name);
}

void FaultInjectingFileSystem::Rename(const std::string& from, const std::string& to) {
  Step("rename " + from + " to " + to, protected_.count(from) ? from : to);
  base_.Rename(from, to);
}

void FaultInjectingFileSystem::Remove(const std::string& name) {
  Step("remove " + name, name);
  base_.Remove(name);
}

void FaultInjectingFileSystem::Copy(const std::string& from, const std::string& to) {
  Step("copy " + from + " to " + to, to);
  base_.Copy(from, to);
}

}  // namespace duebook
