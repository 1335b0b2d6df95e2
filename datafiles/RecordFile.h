#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace duebook {

// The length of the first length bytes of file without the zero bytes at their end.
std::uint64_t LengthBeforeZeroTail(RandomAccessFile& file, std::uint64_t length);

// A random-access file of fixed-length records numbered from 1, with no header: record n
// occupies bytes (n - 1) * length to n * length - 1. Every failure is a PlatformError.
class RecordFile {
 public:
  // Opens name, creating an empty file when none exists. A record length of 0 is a
  // programming error (std::invalid_argument).
  RecordFile(FileSystem& files, const std::string& name, std::size_t recordLength);

  const std::string& Name() const { return name_; }
  std::size_t RecordLength() const { return recordLength_; }

  // The number of whole records: the file length divided by the record length, taken afresh
  // on every call. A partial last record is not counted, nor are records of zero bytes at the
  // end: what an append cut short by a power loss leaves when the file's new length reached the
  // disk and its data did not. No record the system writes is all zero bytes.
  long Count();

  // The bytes of record n (n >= 1), recordLength of them; bytes beyond the end of the file
  // read as zero bytes, so record 1 of an empty file is all zero bytes. A record number below
  // 1 is refused with PlatformError(IllegalFunctionCall).
  std::string Read(long n);

  // Writes record n whole (n from 1 to Count() + 1; Count() + 1 appends, overwriting a
  // partial last record or the first zero record at the end; the other zero records at the
  // end may be written too). Any other n is refused with PlatformError(IllegalFunctionCall),
  // since record numbers come from what the user typed and so reach the program's error trap;
  // a record of any length but recordLength is a programming error (std::invalid_argument).
  void Write(long n, std::string_view record);

  // Records first to first + count - 1 (first >= 1) read into buffer, count * recordLength
  // bytes, those beyond the end of the file as zero bytes, in one read of the file.
  void ReadRecords(long first, long count, char* buffer);

  // The first count records (count from 0 to the whole records on file) as a read-only view of the file
  // (RecordView).
  std::unique_ptr<FileView> View(long count);

  // Writes records, a whole number of records laid end to end, in one write from record first
  // on (first from 1 to Count() + 1, refused otherwise as Write refuses it).
  void WriteRecords(long first, std::string_view records);

  // Keeps only the first count records (count >= 0; a count beyond the file changes nothing):
  // how records appended since the count was taken are taken back.
  void Truncate(long count);

  // Makes every write so far durable.
  void Sync();

  // Starts writing the file's writes to the disk without waiting (RandomAccessFile).
  void StartWriteBack();

  // Writes record n as Write does and makes it durable before returning, so that a power loss
  // leaves it whole, as it was or as written. A record rewritten in place goes through the
  // rewrite journal (RewriteJournal.h), as its write may be torn; an append needs none, since
  // a partial or zero record at the end is not counted.
  void WriteDurably(long n, std::string_view record);

 private:
  // The whole records, zero records at the end included: how far a write may reach.
  long WholeRecords();

  FileSystem& files_;
  std::unique_ptr<RandomAccessFile> file_;
  std::string name_;
  std::size_t recordLength_;
};

}  // namespace duebook
