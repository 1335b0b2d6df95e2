/*
 * Cuts the file calls of a pass over fixed-length records by holding a run of neighbouring records
 * in one string. The reader knows that run by its first record and its length, and the place of
 * the next request decides between reading a block and reading one record. The writer gathers
 * records behind the last one flushed and hands them over in one write.
 */
#include "datafiles/RecordBlocks.h"

#include <algorithm>
#include <stdexcept>

#include "platform/PlatformError.h"

namespace duebook {

RecordBlockReader::RecordBlockReader(RecordFile& file, std::size_t blockBytes)
    : file_(file),
      count_(file.Count()),
      blockRecords_(std::max(
          1L, static_cast<long>(blockBytes / std::max<std::size_t>(1, file.RecordLength())))) {}

std::string_view RecordBlockReader::Read(long n) {
  if (n < 1) {
    throw PlatformError(ErrorCode::IllegalFunctionCall,
                        "read record " + std::to_string(n) + " of " + file_.Name());
  }
  const std::size_t length = file_.RecordLength();
  if (first_ == 0 || n < first_ || n >= first_ + held_) {
    // A block is read ahead at the start and where the last one ended; a record elsewhere (a
    // sorted order jumping about) or past the records counted is read alone.
    const bool inOrder = first_ == 0 || n == first_ + held_;
    // With 10 records counted and 3 to a block, record 10 gives min(3, 10 - 10 + 1) = 1.
    held_ = inOrder && n <= count_ ? std::min(blockRecords_, count_ - n + 1) : 1;
    block_.resize(static_cast<std::size_t>(held_) * length);
    file_.ReadRecords(n, held_, block_.data());
    first_ = n;
  }
  return std::string_view(block_).substr(static_cast<std::size_t>(n - first_) * length, length);
}

std::string_view RecordBlockReader::ReadRun(long n, long most) {
  const std::string_view record = Read(n);
  const long run = std::clamp(most, 1L, first_ + held_ - n);
  return std::string_view(record.data(), static_cast<std::size_t>(run) * record.size());
}

RecordBlockWriter::RecordBlockWriter(RecordFile& file, std::size_t blockBytes)
    : file_(file), flushed_(file.Count()), blockBytes_(std::max(blockBytes, file.RecordLength())) {
  block_.reserve(blockBytes_);
}

std::span<char> RecordBlockWriter::Append(std::string_view record) {
  if (record.size() != file_.RecordLength()) {
    throw std::invalid_argument(std::to_string(record.size()) + "-byte record for " + file_.Name());
  }
  // A record that exactly fills the block stays held, so the caller can still change it through
  // the span returned.
  if (block_.size() + record.size() > blockBytes_) Flush();
  const std::size_t at = block_.size();
  block_.append(record);
  ++held_;
  return std::span<char>(block_.data() + at, record.size());
}

void RecordBlockWriter::Flush() {
  if (held_ == 0) return;
  file_.WriteRecords(flushed_ + 1, block_);
  file_.StartWriteBack();
  // The counts move only after the write has returned, so after a failed write the next Flush
  // writes the same records to the same place.
  flushed_ += held_;
  held_ = 0;
  block_.clear();
}

void RecordBlockWriter::Sync() {
  Flush();
  file_.Sync();
}

}  // namespace duebook
