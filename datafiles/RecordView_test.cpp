#include "datafiles/RecordView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

class RecordViewTest : public testing::Test {
 protected:
  TempDir dir;
  PosixFileSystem disk{dir.Path()};
  FaultInjectingFileSystem files{disk};
};

TEST_F(RecordViewTest, ViewsTheWholeRecordsInAnyOrderWithOneOperation) {
  // Three whole records, a partial one and a zero record at the end: neither of the last two
  // is counted, as RecordFile does not count them.
  dir.WriteFile("VIEW.DAT", std::string("aaaabbbbcccc\0\0\0\0ee", 18));
  RecordFile file(files, "VIEW.DAT", 4);
  const long before = files.OperationCount();
  const RecordView view(file);
  const long made = files.OperationCount();
  EXPECT_EQ(view.Count(), 3);
  EXPECT_EQ(view.Read(3), "cccc");
  EXPECT_EQ(view.Read(1), "aaaa");
  EXPECT_EQ(view.Read(2), "bbbb");
  EXPECT_GT(made, before);
  EXPECT_EQ(files.OperationCount(), made) << "a read of the view made a call of the file";
}

TEST_F(RecordViewTest, RefusesARecordOutsideTheFileAndViewsAnEmptyFile) {
  dir.WriteFile("VIEW.DAT", "aaaabbbb");
  RecordFile file(files, "VIEW.DAT", 4);
  const RecordView view(file);
  for (const long n : {0L, -1L, 3L}) {
    EXPECT_EQ(FailureOf([&] { view.Read(n); }), ErrorCode::IllegalFunctionCall) << n;
    // Only a hint: outside the file it asks for nothing, and touches no memory of its own.
    view.Prefetch(n, 0, 4);
  }
  RecordFile empty(files, "EMPTY.DAT", 4);
  EXPECT_EQ(RecordView(empty).Count(), 0);
  EXPECT_EQ(FailureOf([&] { file.View(3); }), ErrorCode::IllegalFunctionCall);
}

TEST_F(RecordViewTest, PagesAreAskedForABatchAheadAndNeverPastThePass) {
  dir.WriteFile("VIEW.DAT", "aaaabbbb");
  RecordFile file(files, "VIEW.DAT", 4);
  const RecordView view(file);
  struct Case {
    std::size_t place;
    std::size_t count;
    std::size_t first;  // the first place asked for, and one past the last
    std::size_t end;
  };
  const Case cases[] = {
      {0, 1000, kPageBatch, 2 * kPageBatch},
      {kPageBatch, 1000, 2 * kPageBatch, 3 * kPageBatch},
      {1, 1000, 0, 0},                                  // between two batches: nothing
      {0, kPageBatch + 3, kPageBatch, kPageBatch + 3},  // the last batch is cut at the end
      {0, kPageBatch, 0, 0},                            // no batch after the first
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> asked;
    PrefetchPagesAhead(view, c.place, c.count, [&asked](std::size_t q) {
      asked.push_back(q);
      return 1L;
    });
    std::vector<std::size_t> expected;
    for (std::size_t q = c.first; q < c.end; ++q) expected.push_back(q);
    EXPECT_EQ(asked, expected) << c.place << " of " << c.count;
  }
}

TEST_F(RecordViewTest, AViewThatCannotBeMadeFailsAsTheFileSystemFails) {
  dir.WriteFile("VIEW.DAT", "aaaabbbb");
  RecordFile file(files, "VIEW.DAT", 4);
  const long before = files.OperationCount();
  { const RecordView first(file); }
  // The view itself is the last operation of making one.
  files.FailOperation(2 * files.OperationCount() - before, ErrorCode::DeviceIoError);
  EXPECT_EQ(FailureOf([&] { const RecordView second(file); }), ErrorCode::DeviceIoError);
}

}  // namespace
}  // namespace duebook
