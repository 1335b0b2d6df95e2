#include "datafiles/RecordBlocks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

constexpr const char* kBlockFile = "BLOCK.DAT";
constexpr std::size_t kRecordBytes = 4;

// Record n of the test files: "r001", "r002", ...
std::string Numbered(long n) {
  std::string digits = std::to_string(1000 + n).substr(1);
  return "r" + digits;
}

std::string NumberedRecords(long count) {
  std::string bytes;
  for (long n = 1; n <= count; ++n) bytes += Numbered(n);
  return bytes;
}

class RecordBlocksTest : public testing::Test {
 protected:
  TempDir dir;
  PosixFileSystem disk{dir.Path()};
  FaultInjectingFileSystem files{disk};
};

// Every read gives what RecordFile::Read gives, whatever the block size and order of reading;
// in ascending order a pass reads one block of records at a time.
TEST_F(RecordBlocksTest, ReadsWhatRecordFileReadsInBlocks) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t blockBytes;
    std::vector<long> order;
    long fileReads;  // ReadAt operations of the pass
  };
  const Case cases[] = {
      {"ascending, 3 records a block", NumberedRecords(10), 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4},
      {"a block smaller than a record", NumberedRecords(3), 1, {1, 2, 3}, 3},
      {"one block for the file", NumberedRecords(5), 1 << 16, {1, 2, 3, 4, 5}, 1},
      {"starting late", NumberedRecords(10), 12, {7, 8, 9, 10}, 2},
      // A jump reads its record alone; going on from it reads a block again.
      {"backwards and skipping", NumberedRecords(10), 12, {9, 2, 3, 4, 10, 1}, 5},
      {"an empty file", "", 12, {1, 2}, 2},
      {"past the end and a partial tail", NumberedRecords(2) + "xy", 12, {1, 2, 3, 4}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteFile(kBlockFile, c.bytes);
    RecordFile file(files, kBlockFile, kRecordBytes);
    RecordBlockReader reader(file, c.blockBytes);
    EXPECT_EQ(reader.Count(), static_cast<long>(c.bytes.size() / kRecordBytes));
    const long before = files.OperationCount();
    std::vector<std::string> read;
    for (long n : c.order) read.emplace_back(reader.Read(n));
    const long operations = files.OperationCount() - before;
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(read[i], file.Read(c.order[i])) << "record " << c.order[i];
    }
    EXPECT_EQ(operations, c.fileReads);
  }
}

// A run is the records from the one asked for as far as its block holds them, never fewer
// than that one, and reads what Read would have read.
TEST_F(RecordBlocksTest, ARunIsWhatTheBlockHoldsFromItsFirstRecord) {
  struct Case {
    const char* what;
    std::string bytes;
    long n;
    long most;
    std::string run;
  };
  const Case cases[] = {
      {"the whole block", NumberedRecords(10), 1, 10, NumberedRecords(3)},
      {"fewer than the block holds", NumberedRecords(10), 1, 2, NumberedRecords(2)},
      {"the end of a block", NumberedRecords(10), 3, 10, Numbered(3)},
      {"the next block", NumberedRecords(10), 4, 10, Numbered(4) + Numbered(5) + Numbered(6)},
      {"the short last block", NumberedRecords(10), 10, 5, Numbered(10)},
      {"at least one record", NumberedRecords(10), 1, 0, Numbered(1)},
      {"past the end", NumberedRecords(2), 3, 4, std::string(kRecordBytes, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteFile(kBlockFile, c.bytes);
    RecordFile file(files, kBlockFile, kRecordBytes);
    RecordBlockReader reader(file, 3 * kRecordBytes);
    // The records before n read in order first, so that n is where a pass would be.
    for (long before = 1; before < c.n && before <= reader.Count(); ++before) reader.Read(before);
    EXPECT_EQ(reader.ReadRun(c.n, c.most), c.run);
  }
}

TEST_F(RecordBlocksTest, ARecordNumberBelowOneIsRefused) {
  RecordFile file(files, kBlockFile, kRecordBytes);
  RecordBlockReader reader(file);
  EXPECT_EQ(FailureOf([&] { reader.Read(0); }), ErrorCode::IllegalFunctionCall);
}

// Appended records reach the file a block at a time, after the last whole record, and Flush
// and Sync write what is held.
TEST_F(RecordBlocksTest, AppendsInBlocksAfterTheLastWholeRecord) {
  dir.WriteFile(kBlockFile, NumberedRecords(2) + "xy");
  RecordFile file(files, kBlockFile, kRecordBytes);
  RecordBlockWriter writer(file, 3 * kRecordBytes);
  EXPECT_EQ(writer.Count(), 2);
  const long before = files.OperationCount();
  for (long n = 3; n <= 6; ++n) writer.Append(Numbered(n));
  EXPECT_EQ(writer.Count(), 6);
  // The first three appended went out as one write (and the count it checks).
  EXPECT_EQ(dir.ReadFile(kBlockFile), NumberedRecords(5));
  EXPECT_EQ(files.OperationCount() - before, 2);
  writer.Flush();
  EXPECT_EQ(dir.ReadFile(kBlockFile), NumberedRecords(6));
  writer.Flush();  // nothing held: no operation
  EXPECT_EQ(files.OperationCount() - before, 4);
  writer.Append(Numbered(7));
  writer.Sync();
  EXPECT_EQ(dir.ReadFile(kBlockFile), NumberedRecords(7));
  EXPECT_THROW(writer.Append("toolong"), std::invalid_argument);
}

// A record changed where the writer holds it is written as changed, the one whose append
// wrote the full block before it too.
TEST_F(RecordBlocksTest, ARecordChangedWhereItIsHeldIsWrittenChanged) {
  RecordFile file(files, kBlockFile, kRecordBytes);
  RecordBlockWriter writer(file, 2 * kRecordBytes);
  for (long n = 1; n <= 3; ++n) writer.Append(Numbered(n))[0] = 'c';
  EXPECT_EQ(dir.ReadFile(kBlockFile), "c001c002");
  writer.Flush();
  EXPECT_EQ(dir.ReadFile(kBlockFile), "c001c002c003");
}

// What is held when the writer goes is dropped, so a pass cut short leaves no record written
// after its failure; a sync always takes the held records with it.
TEST_F(RecordBlocksTest, RecordsHeldAreDroppedUnlessFlushedAndSyncTakesThemAlong) {
  {
    RecordFile file(files, kBlockFile, kRecordBytes);
    RecordBlockWriter writer(file);
    writer.Append(Numbered(1));
  }
  EXPECT_EQ(dir.ReadFile(kBlockFile), "");

  files.SetCrashLoss(CrashLoss::kUnsynced);
  {
    RecordFile file(files, kBlockFile, kRecordBytes);
    RecordBlockWriter writer(file);
    writer.Append(Numbered(1));
    writer.Append(Numbered(2));
    writer.Sync();
    writer.Append(Numbered(3));
    writer.Flush();
    files.CrashAtOperation(files.OperationCount() + 1);
    EXPECT_THROW(file.Sync(), SimulatedCrash);
  }
  EXPECT_EQ(dir.ReadFile(kBlockFile), NumberedRecords(2));
}

TEST_F(RecordBlocksTest, AFailedWriteKeepsTheRecordsHeld) {
  RecordFile file(files, kBlockFile, kRecordBytes);
  RecordBlockWriter writer(file);
  writer.Append(Numbered(1));
  files.FailOperation(files.OperationCount() + 2, ErrorCode::DiskFull);
  EXPECT_EQ(FailureOf([&] { writer.Flush(); }), ErrorCode::DiskFull);
  EXPECT_EQ(writer.Count(), 1);
  writer.Flush();
  EXPECT_EQ(dir.ReadFile(kBlockFile), Numbered(1));
}

}  // namespace
}  // namespace duebook
