#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "datafiles/RecordFile.h"

namespace duebook {

// The block size of the sequential passes: large enough that a pass over a file of a million
// records makes a few thousand reads or writes instead of a million.
inline constexpr std::size_t kRecordBlockBytes = std::size_t{1} << 18;

// Reads the records of a file for a pass that takes them in ascending order, a block of them
// at a time. The count is taken once, when the reader is made. A record read is served from
// the block that holds it; the next block is read when the pass goes on past the last, and a
// record elsewhere is read alone, so any order works and a sorted order reads no more than
// before. A record rewritten in place after its block was read is not
// seen again: a pass reads each record before it rewrites it.
class RecordBlockReader {
 public:
  explicit RecordBlockReader(RecordFile& file, std::size_t blockBytes = kRecordBlockBytes);

  // The file's whole records when the reader was made.
  long Count() const { return count_; }

  // The bytes of record n (n >= 1), as RecordFile::Read gives them, valid until the next
  // call: beyond the end of the file they are zero bytes. Below 1, PlatformError
  // (IllegalFunctionCall).
  std::string_view Read(long n);

  // The bytes of records n to n + most - 1 (most >= 1) as far as one block holds them: record
  // n read as Read reads it, and those after it that its block holds, for a pass that works on
  // a run of records at once. Valid until the next call.
  std::string_view ReadRun(long n, long most);

 private:
  RecordFile& file_;
  long count_;
  long blockRecords_;
  long first_ = 0;  // the record at the start of block_; 0 while nothing is held
  long held_ = 0;   // the records block_ holds
  std::string block_;
};

// Appends records to a file after its last whole record, holding them until a block is full
// and the next is appended, Flush or Sync. The count is taken once, when the writer is made.
// Records held when the writer goes are dropped, never written: after a failure or a crash a
// file keeps what was flushed, and a pass that ends must Flush or Sync. A partial last record
// is overwritten, as RecordFile::Write overwrites it.
class RecordBlockWriter {
 public:
  explicit RecordBlockWriter(RecordFile& file, std::size_t blockBytes = kRecordBlockBytes);

  // The whole records of the file with those appended, flushed or not.
  long Count() const { return flushed_ + held_; }

  // Appends a record of the record length (std::invalid_argument for any other length) and
  // returns its bytes as held, which the caller may change until the next call: a pass that
  // patches a few fields of the records it copies copies each once.
  std::span<char> Append(std::string_view record);

  // Writes the records held, in one write, and starts the disk writing them
  // (RandomAccessFile::StartWriteBack), so that the sync that follows a pass waits less.
  void Flush();

  // Flushes, then makes every write durable: the sync of the file, at the same step as before.
  void Sync();

 private:
  RecordFile& file_;
  long flushed_;
  long held_ = 0;
  std::size_t blockBytes_;
  std::string block_;
};

}  // namespace duebook
