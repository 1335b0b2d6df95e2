/*
 * Exercises RecordFile against real files in a temporary folder, checking both what its calls
 * return and the bytes left on disk. Tests put bytes down with TempDir, open a RecordFile over
 * them, and append by writing record Count() + 1. Count is therefore the pivot: it decides where
 * an append lands and which numbers Write refuses. The last test puts a fault-injecting file
 * system in between to see a failure come through.
 */
#include "datafiles/RecordFile.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

constexpr const char* kName = "TEST.DAT";
// Short enough to read offsets off the literals: record 2 is bytes 4 to 7.
constexpr std::size_t kRecordLength = 4;

class RecordFileTest : public testing::Test {
 protected:
  TempDir dir;
  PosixFileSystem files{dir.Path()};
};

TEST_F(RecordFileTest, OpeningCreatesAnEmptyFileWithNoRecords) {
  RecordFile file(files, kName, kRecordLength);
  EXPECT_TRUE(dir.Exists(kName));
  EXPECT_EQ(dir.ReadFile(kName), "");
  EXPECT_EQ(file.Count(), 0);
  // Reading past the end gives a record of zero bytes, not a failure.
  EXPECT_EQ(file.Read(1), std::string(kRecordLength, '\0'));
}

TEST_F(RecordFileTest, OpeningKeepsAnExistingFile) {
  dir.WriteFile(kName, "AAAABBBB");
  RecordFile file(files, kName, kRecordLength);
  EXPECT_EQ(file.Count(), 2);
  EXPECT_EQ(file.Read(2), "BBBB");
  EXPECT_EQ(file.Read(3), std::string(kRecordLength, '\0'));
}

TEST_F(RecordFileTest, RecordNIsAtOffsetNMinusOneTimesTheLength) {
  RecordFile file(files, kName, kRecordLength);
  file.Write(1, "AAAA");
  file.Write(2, "BBBB");
  file.Write(3, "CCCC");
  file.Write(2, "bbbb");  // a rewrite in place
  EXPECT_EQ(dir.ReadFile(kName), "AAAAbbbbCCCC");
  EXPECT_EQ(file.Count(), 3);
  EXPECT_EQ(file.Read(1), "AAAA");
  EXPECT_EQ(file.Read(3), "CCCC");
}

TEST_F(RecordFileTest, APartialLastRecordIsNotCountedAndTheNextAppendOverwritesIt) {
  dir.WriteFile(kName, "AAAABB");
  RecordFile file(files, kName, kRecordLength);
  EXPECT_EQ(file.Count(), 1);
  // The length 4 is passed because a string built from the bare literal would end at its first
  // zero byte.
  EXPECT_EQ(file.Read(2), std::string("BB\0\0", 4));
  // Count is 1, so the append goes to record 2 at offset 4, over the leftover "BB".
  file.Write(file.Count() + 1, "CCCC");
  EXPECT_EQ(dir.ReadFile(kName), "AAAACCCC");
  EXPECT_EQ(file.Count(), 2);
}

// Zero records at the end are what a power loss during an append may leave; one before a
// record that is not zero is a record like any other.
TEST_F(RecordFileTest, ZeroRecordsAtTheEndAreNotCountedAndTheNextAppendOverwritesThem) {
  const std::string zero(kRecordLength, '\0');
  const struct {
    const char* what;
    std::string bytes;
    // Records up to the last one with a nonzero byte: "AAAAB\0\0\0" gives 2, because of the B.
    long count;
  } cases[] = {
      {"one zero record", "AAAA" + zero, 1},
      {"several, and a partial tail", "AAAA" + zero + zero + zero + "\0\0", 1},
      {"zero bytes ending the last record", std::string("AAAAB\0\0\0", 8), 2},
      {"a zero record before the last", "AAAA" + zero + "CCCC", 3},
      {"nothing but zero records", zero + zero, 0},
      {"zero records beyond the first chunk read back",
       "AAAA" + std::string(300 * kRecordLength, '\0'), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteFile(kName, c.bytes);
    RecordFile file(files, kName, kRecordLength);
    EXPECT_EQ(file.Count(), c.count);
    file.Write(file.Count() + 1, "NEW!");
    // Compares just the bytes up to the new record, as old zero records may still follow it.
    EXPECT_EQ(dir.ReadFile(kName).substr(0, (c.count + 1) * kRecordLength),
              c.bytes.substr(0, c.count * kRecordLength) + "NEW!");
    EXPECT_EQ(file.Count(), c.count + 1);
  }
}

TEST_F(RecordFileTest, TruncateTakesBackAppendedRecordsAndAPartialTail) {
  dir.WriteFile(kName, "AAAABBBBCC");
  RecordFile file(files, kName, kRecordLength);
  // Three records would be 12 bytes and the file has 10: Truncate must not lengthen it, nor cut
  // the tail.
  file.Truncate(3);
  EXPECT_EQ(dir.ReadFile(kName), "AAAABBBBCC");
  file.Truncate(1);
  EXPECT_EQ(dir.ReadFile(kName), "AAAA");
  EXPECT_EQ(file.Count(), 1);
}

TEST_F(RecordFileTest, CountIsTakenAfreshFromTheFile) {
  RecordFile reader(files, kName, kRecordLength);
  RecordFile writer(files, kName, kRecordLength);
  EXPECT_EQ(reader.Count(), 0);
  writer.Write(1, "AAAA");
  // The reader was opened before the write, so a count kept from opening would still be 0.
  EXPECT_EQ(reader.Count(), 1);
  EXPECT_EQ(reader.Read(1), "AAAA");
}

TEST_F(RecordFileTest, RefusesRecordNumbersOutsideTheFile) {
  dir.WriteFile(kName, "AAAA");
  RecordFile file(files, kName, kRecordLength);
  // With one record, 2 is the append position and is left out here; 3 would leave a gap.
  for (long n : {0L, -1L, 3L, 100L}) {
    EXPECT_EQ(FailureOf([&] { file.Write(n, "XXXX"); }), ErrorCode::IllegalFunctionCall)
        << "record " << n;
  }
  EXPECT_THROW(file.Read(0), PlatformError);
  EXPECT_EQ(dir.ReadFile(kName), "AAAA");
}

TEST_F(RecordFileTest, ARecordOfTheWrongLengthIsAProgrammingError) {
  RecordFile file(files, kName, kRecordLength);
  EXPECT_THROW(file.Write(1, "AAA"), std::invalid_argument);
  EXPECT_THROW(file.Write(1, "AAAAA"), std::invalid_argument);
  // The length is checked before any byte is written.
  EXPECT_EQ(dir.ReadFile(kName), "");
  EXPECT_THROW(RecordFile zeroLength(files, kName, 0), std::invalid_argument);
}

TEST_F(RecordFileTest, FileSystemFailuresReachTheCallerAsPlatformErrors) {
  FaultInjectingFileSystem faulty(files);
  faulty.ProtectFile(kName, ErrorCode::PermissionDenied);
  // Opening has to succeed despite the protection; the refusal is expected from Write.
  RecordFile file(faulty, kName, kRecordLength);
  EXPECT_EQ(FailureOf([&] { file.Write(1, "AAAA"); }), ErrorCode::PermissionDenied);
}

}  // namespace
}  // namespace duebook
