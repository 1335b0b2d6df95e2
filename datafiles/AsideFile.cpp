/*
 * Builds a replacement file through three optionals whose lifetimes carry the state: the writer
 * lives as long as the file, a reader exists only once something is read back, and an empty file_
 * means the replacement is done.
 */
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
  writer_.emplace(*file_);
}

std::span<char> AsideFile::Append(std::string_view record) {
  File();
  reader_.reset();
  const std::span<char> held = writer_->Append(record);
  ++count_;
  synced_ = false;
  return held;
}

std::string_view AsideFile::Read(long n) {
  return ReadRun(n, 1);
}

std::string_view AsideFile::ReadRun(long n, long most) {
  RecordFile& file = File();
  writer_->Flush();
  if (!reader_) reader_.emplace(file);
  return reader_->ReadRun(n, most);
}

void AsideFile::Sync() {
  // Called for its throw alone: after ReplaceTarget writer_ is empty and must not be dereferenced.
  File();
  writer_->Sync();
  synced_ = true;
}

void AsideFile::ReplaceTarget() {
  if (!synced_) Sync();
  const std::string asideName = File().Name();
  // Reader and writer work on file_, so they go before it.
  reader_.reset();
  writer_.reset();
  file_.reset();
  files_.Rename(asideName, targetName_);
}

RecordFile& AsideFile::File() {
  if (!file_) throw std::logic_error("aside file already put in place of " + targetName_);
  return *file_;
}

}  // namespace duebook
