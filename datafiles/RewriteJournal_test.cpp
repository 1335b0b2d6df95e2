/*
 * Stops a durable record rewrite at one file operation after another in a temporary folder and
 * checks what recovery leaves behind. One test drives RecordFile's durable write through the
 * fault-injecting file system and then runs the recovery; the other captures journal bytes,
 * damages them and hands them straight to recovery. Both start from the same three eight-byte
 * records and rewrite only the second, so harm to a neighbour shows too.
 */
#include "datafiles/RewriteJournal.h"

#include <gtest/gtest.h>

#include <string>

#include "datafiles/FileNames.h"
#include "datafiles/RecordFile.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/Interruptions.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

constexpr const char* kRewrittenFile = "VEND.DAT";
constexpr std::size_t kRewrittenLength = 8;

class RewriteJournalTest : public ::testing::Test {
 protected:
  RewriteJournalTest() { directory.WriteFile(kRewrittenFile, "AAAAAAAABBBBBBBBCCCCCCCC"); }

  // Record 2 rewritten durably over files.
  static void Rewrite(FileSystem& files) {
    RecordFile file(files, kRewrittenFile, kRewrittenLength);
    file.WriteDurably(2, "bbbbbbbb");
  }

  TempDir directory;
  PosixFileSystem disk{directory.Path()};
};

// A power loss anywhere in the rewrite, or in the recovery of one, leaves the record whole, old
// or new once a start has recovered, and new once the rewrite returned.
TEST_F(RewriteJournalTest, EveryCrashLeavesTheRecordOldOrNewAndNewOnceItReturned) {
  const std::string before = directory.ReadFile(kRewrittenFile);
  // This first run is not stopped: it yields the finished bytes and the number of operations the
  // loop below has to interrupt.
  long operations = 0;
  {
    FaultInjectingFileSystem counted{disk};
    Rewrite(counted);
    operations = counted.OperationCount();
  }
  const std::string after = directory.ReadFile(kRewrittenFile);
  ASSERT_EQ(after, "AAAAAAAAbbbbbbbbCCCCCCCC");
  for (const Interruption& how : kCrashes) {
    SCOPED_TRACE(how.name);
    // Round operations + 1 lies past the last operation, so the rewrite returns and only the new
    // record is accepted.
    for (long k = 1; k <= operations + 1; ++k) {
      directory.WriteFile(kRewrittenFile, before);
      FaultInjectingFileSystem files{disk};
      EXPECT_TRUE(RunStoppedAt(files, k, how, [&] { Rewrite(files); })) << k;
      RecoverThroughCrashes(disk, how, [](FileSystem& files) { FinishInterruptedRewrite(files); });
      const std::string recovered = directory.ReadFile(kRewrittenFile);
      if (k > operations) {
        EXPECT_EQ(recovered, after);
      } else {
        EXPECT_TRUE(recovered == before || recovered == after) << k << ": " << recovered;
      }
      EXPECT_FALSE(directory.Exists(filenames::kRewriteJournal)) << k;
    }
  }
}

// A journal that is not whole, or names a file that is not the system's, is removed and
// nothing is written.
TEST_F(RewriteJournalTest, AJournalNotWholeOrOfAnotherFileIsOnlyRemoved) {
  {
    FaultInjectingFileSystem files{disk};
    // Remove is not called, so the journal stays on disk when the object goes, as after a power
    // loss.
    RewriteJournal journal(files, kRewrittenFile, 2, "bbbbbbbb");
  }
  const std::string whole = directory.ReadFile(filenames::kRewriteJournal);
  directory.WriteFile("NOTE.TXT", "mine");
  {
    FaultInjectingFileSystem files{disk};
    RewriteJournal journal(files, "NOTE.TXT", 1, "theirs");
  }
  const std::string otherFile = directory.ReadFile(filenames::kRewriteJournal);
  std::string corrupted = whole;
  // The last ten bytes are eight check sum digits and CR LF, so this changes one digit of the sum.
  corrupted[whole.size() - 6] ^= 1;
  // For an 8-byte record the journal takes 35 + 8 + 11 = 54 bytes: 53 fail the length check that
  // counts the record, 40 the one for the shortest journal.
  for (const std::string& journal :
       {whole.substr(0, whole.size() - 1), whole.substr(0, 40), otherFile, corrupted}) {
    directory.WriteFile(filenames::kRewriteJournal, journal);
    FinishInterruptedRewrite(disk);
    EXPECT_EQ(directory.ReadFile(kRewrittenFile), "AAAAAAAABBBBBBBBCCCCCCCC");
    EXPECT_EQ(directory.ReadFile("NOTE.TXT"), "mine");
    EXPECT_FALSE(directory.Exists(filenames::kRewriteJournal));
  }
  // The undamaged bytes are replayed, so the refusals above come from the damage.
  directory.WriteFile(filenames::kRewriteJournal, whole);
  FinishInterruptedRewrite(disk);
  EXPECT_EQ(directory.ReadFile(kRewrittenFile), "AAAAAAAAbbbbbbbbCCCCCCCC");
}

}  // namespace
}  // namespace duebook
