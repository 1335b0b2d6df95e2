/*
 * Maps record numbers to byte offsets in a random-access file and checks them before the file is
 * touched. Two counts guide it: WholeRecords, from the file's length alone, bounds writes and
 * views, while Count leaves out the zero records at the end and tells WriteDurably whether a write
 * is a rewrite or an append. Neither is cached, so both follow the file as it grows or shrinks.
 */
#include "datafiles/RecordFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "datafiles/RewriteJournal.h"
#include "platform/PlatformError.h"

namespace duebook {
namespace {

// Needs n of at least 1, as 0 would wrap round to a huge offset. Record 3 of 100-byte records
// starts at 200.
std::uint64_t OffsetOf(long n, std::size_t recordLength) {
  return static_cast<std::uint64_t>(n - 1) * recordLength;
}

}  // namespace

std::uint64_t LengthBeforeZeroTail(RandomAccessFile& file, std::uint64_t length) {
  // Read backwards from the end, a little at first: the last byte is seldom zero.
  std::size_t step = 512;
  std::string chunk;
  while (length > 0) {
    // The first chunk of the file may be shorter than step; the minimum keeps from at 0 instead of
    // wrapping below it.
    const std::uint64_t from = length - std::min<std::uint64_t>(length, step);
    chunk.resize(static_cast<std::size_t>(length - from));
    // Cut to what was really read, so that bytes the read did not fill are not searched.
    chunk.resize(file.ReadAt(from, chunk.data(), chunk.size()));
    const std::size_t last = chunk.find_last_not_of('\0');
    // With length 1000 and step 512, from is 488; a last non-zero byte at index 11 gives 500.
    if (last != std::string::npos) return from + last + 1;
    length = from;
    step = std::min<std::size_t>(2 * step, std::size_t{1} << 16);
  }
  return 0;
}

RecordFile::RecordFile(FileSystem& files, const std::string& name, std::size_t recordLength)
    : files_(files), name_(name), recordLength_(recordLength) {
  // Checked before Open, which would create the file, and before any division by the length.
  if (recordLength == 0) throw std::invalid_argument("record length 0 for " + name);
  file_ = files.Open(name);
}

long RecordFile::Count() {
  const long whole = WholeRecords();
  // The offset of the record after the last whole one is where the whole records end, so a partial
  // record is not searched.
  const std::uint64_t used = LengthBeforeZeroTail(*file_, OffsetOf(whole + 1, recordLength_));
  // Rounds up, because a record may itself end in zero bytes: with 100-byte records, 250 bytes
  // used make 3 records.
  return static_cast<long>((used + recordLength_ - 1) / recordLength_);
}

long RecordFile::WholeRecords() {
  return static_cast<long>(file_->Length() / recordLength_);
}

std::string RecordFile::Read(long n) {
  if (n < 1) {
    throw PlatformError(ErrorCode::IllegalFunctionCall,
                        "read record " + std::to_string(n) + " of " + name_);
  }
  std::string record(recordLength_, '\0');
  // A short read leaves the rest of record as the zeros it was filled with.
  file_->ReadAt(OffsetOf(n, recordLength_), record.data(), recordLength_);
  return record;
}

void RecordFile::Write(long n, std::string_view record) {
  if (record.size() != recordLength_) {
    throw std::invalid_argument(std::to_string(record.size()) + "-byte record for " + name_);
  }
  // Measured by WholeRecords, not Count, so zero records at the end can be overwritten. The upper
  // bound prevents a gap between records.
  if (n < 1 || n > WholeRecords() + 1) {
    throw PlatformError(ErrorCode::IllegalFunctionCall,
                        "write record " + std::to_string(n) + " of " + name_);
  }
  file_->WriteAt(OffsetOf(n, recordLength_), record);
}

void RecordFile::ReadRecords(long first, long count, char* buffer) {
  if (first < 1 || count < 0) {
    throw PlatformError(ErrorCode::IllegalFunctionCall,
                        "read records " + std::to_string(first) + " of " + name_);
  }
  const std::size_t size = static_cast<std::size_t>(count) * recordLength_;
  const std::size_t read = file_->ReadAt(OffsetOf(first, recordLength_), buffer, size);
  // Clears what the read did not fill, so buffer holds no stale bytes past the end of the file.
  std::memset(buffer + read, 0, size - read);
}

std::unique_ptr<FileView> RecordFile::View(long count) {
  // Unlike a read, a view is not filled out with zeros, so it may not reach past the whole
  // records.
  if (count < 0 || count > WholeRecords()) {
    throw PlatformError(ErrorCode::IllegalFunctionCall,
                        "view " + std::to_string(count) + " records of " + name_);
  }
  return file_->View(static_cast<std::uint64_t>(count) * recordLength_);
}

void RecordFile::WriteRecords(long first, std::string_view records) {
  if (records.size() % recordLength_ != 0) {
    throw std::invalid_argument(std::to_string(records.size()) + " bytes of records for " + name_);
  }
  // Just the start is bounded; the records may run past the end and lengthen the file.
  if (first < 1 || first > WholeRecords() + 1) {
    throw PlatformError(ErrorCode::IllegalFunctionCall,
                        "write record " + std::to_string(first) + " of " + name_);
  }
  file_->WriteAt(OffsetOf(first, recordLength_), records);
}

void RecordFile::Truncate(long count) {
  if (count < 0) throw std::invalid_argument("negative record count");
  file_->Truncate(static_cast<std::uint64_t>(count) * recordLength_);
}

void RecordFile::Sync() {
  file_->Sync();
}

void RecordFile::StartWriteBack() {
  file_->StartWriteBack();
}

void RecordFile::WriteDurably(long n, std::string_view record) {
  // A number out of range also goes this way, and Write refuses it before a journal is made.
  if (n < 1 || n > Count()) {
    Write(n, record);
    Sync();
    return;
  }
  // Made before the write, so the new bytes are already in the journal if the write is torn.
  RewriteJournal journal(files_, name_, n, record);
  try {
    Write(n, record);
    Sync();
  } catch (const PlatformError& error) {
    // A write-protected file took nothing, so the next start has nothing to finish; after any
    // other failure the record may be part written, and the next start writes it whole.
    if (error.code() == ErrorCode::PermissionDenied) journal.Remove();
    throw;
  }
  // Removed after Sync has returned; any earlier, a torn record would have nothing to be finished
  // from.
  journal.Remove();
}

}  // namespace duebook
