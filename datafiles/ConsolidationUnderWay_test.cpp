/*
 * Tries the look-up and the wait in a temporary directory where the tests create and remove the
 * journal themselves; no consolidation runs.
 */
#include "datafiles/ConsolidationUnderWay.h"

#include <gtest/gtest.h>

#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

TEST(ConsolidationUnderWayTest, TheJournalAloneSaysSo) {
  TempDir directory;
  PosixFileSystem files(directory.Path());
  // Both files are empty: PAY1.DAT alone must not count, while a journal counts whatever it holds.
  directory.WriteFile("PAY1.DAT", "");
  EXPECT_FALSE(ConsolidationUnderWay(files));
  directory.WriteFile("CONSOLID.JNL", "");
  EXPECT_TRUE(ConsolidationUnderWay(files));
  EXPECT_TRUE(directory.Exists("CONSOLID.JNL"));
  EXPECT_TRUE(directory.Exists("PAY1.DAT"));
}

TEST(ConsolidationUnderWayTest, TheWaitEndsWhenTheJournalGoesOrAfterItsLastPause) {
  struct Case {
    bool journal;
    int goesAfterPauses;  // the journal is removed in that pause
    int pauses;
    bool ended;
    int pausesTaken;
  };
  // Removal in the third of 3 pauses is still seen by the look that follows it; removal due in a
  // fourth never happens, so the wait gives false after three.
  for (const Case& c :
       {Case{false, 0, 3, true, 0}, Case{true, 1, 3, true, 1}, Case{true, 3, 3, true, 3},
        Case{true, 4, 3, false, 3}, Case{true, 1, 0, false, 0}}) {
    TempDir directory;
    PosixFileSystem files(directory.Path());
    if (c.journal) directory.WriteFile("CONSOLID.JNL", "");
    int taken = 0;
    const bool ended = WaitForConsolidationToEnd(
        files,
        [&] {
          if (++taken == c.goesAfterPauses) files.Remove("CONSOLID.JNL");
        },
        c.pauses);
    EXPECT_EQ(ended, c.ended) << c.goesAfterPauses << "/" << c.pauses;
    EXPECT_EQ(taken, c.pausesTaken) << c.goesAfterPauses << "/" << c.pauses;
  }
}

}  // namespace
}  // namespace duebook
