#include "datafiles/AsideFile.h"

#include <stdexcept>
#include <utility>

namespace duebook {

AsideFile::AsideFile(FileSystem& files, const std::string& asideName, std::string targetName,
                     std::size_t recordLength)
    : files_(files),
      file_(std::in_place, files, asideName, recordLength),
      targetName_(std::move(targetName)) {
  file_->Truncate(0);
}

void AsideFile::Append(std::string_view record) {
  File().Write(count_ + 1, record);
  ++count_;
  synced_ = false;
}

std::string AsideFile::Read(long n) {
  return File().Read(n);
}

void AsideFile::Sync() {
  File().Sync();
  synced_ = true;
}

void AsideFile::ReplaceTarget() {
  if (!synced_) Sync();
  const std::string asideName = File().Name();
  file_.reset();
  files_.Rename(asideName, targetName_);
}

RecordFile& AsideFile::File() {
  if (!file_) throw std::logic_error("aside file already put in place of " + targetName_);
  return *file_;
}

}  // namespace duebook
