/*
 * Runs RefuseDuringConsolidation on temporary folders, with an empty journal file standing for a
 * consolidation under way. The cases cover a folder without a journal, a refusal under each state
 * of the lock file, and a wait that ends in time or runs out. Statuses are compared as plain
 * numbers, so a changed value of an exit status shows up here. The waiting test hands in its own
 * pause function and therefore never sleeps.
 */
#include "app/ConsolidationCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/headless/TempDir.h"
#include "platform/posix/DataFolderLock.h"

namespace duebook {
namespace {

// Part of the sentence that is printed only when the folder's lock was found free.
constexpr std::string_view kNextStart = "the next start of the system finishes";

TEST(ConsolidationCheckTest, NoJournalLetsTheCommandReadAndCreatesNothing) {
  TempDir directory;
  std::ostringstream err;
  EXPECT_EQ(
      RefuseDuringConsolidation("report aging", directory.Path(), ConsolidationWait::kRefuse, err),
      std::nullopt);
  EXPECT_EQ(err.str(), "");
  // Looking at a folder must not leave a lock file behind in it.
  EXPECT_FALSE(directory.Exists("DUEBOOK.LCK"));
}

TEST(ConsolidationCheckTest, AJournalIsRefusedAndTheNextStartNamedOnlyWhenNoProgramHoldsTheFolder) {
  struct Case {
    const char* what;
    bool lockFile;
    bool held;
    int status;
    bool nextStart;
  };
  // The three rows differ only in the lock: no lock file, a file left by a program that has ended,
  // and a lock still held. Only the last gives 75 and leaves out the advice on the next start.
  for (const Case& c :
       {Case{"never held", false, false, 1, true}, Case{"held once", true, false, 1, true},
        Case{"held now", true, true, 75, false}}) {
    TempDir directory;
    directory.WriteFile("CONSOLID.JNL", "");
    std::optional<DataFolderLock> program;
    if (c.lockFile) program.emplace(directory.Path(), "DUEBOOK.LCK");
    // Destroying the lock releases it but leaves its file in place, which the last check of the
    // loop relies on for "held once".
    if (!c.held) program.reset();
    std::ostringstream err;
    EXPECT_EQ(RefuseDuringConsolidation("export bills", directory.Path(),
                                        ConsolidationWait::kRefuse, err),
              c.status)
        << c.what;
    EXPECT_TRUE(err.str().starts_with("duebook export bills: a file consolidation is under way"))
        << err.str();
    EXPECT_NE(err.str().find("CONSOLID.JNL"), std::string::npos) << c.what;
    EXPECT_EQ(err.str().find(kNextStart) != std::string::npos, c.nextStart) << err.str();
    EXPECT_NE(err.str().find("--wait"), std::string::npos) << c.what;
    EXPECT_TRUE(directory.Exists("CONSOLID.JNL")) << c.what;
    EXPECT_EQ(directory.Exists("DUEBOOK.LCK"), c.lockFile) << c.what;
  }
}

TEST(ConsolidationCheckTest, TheWaitReadsOnceTheJournalGoesAndRefusesAfterItsBound) {
  TempDir directory;
  directory.WriteFile("CONSOLID.JNL", "");
  int pauses = 0;
  std::ostringstream err;
  EXPECT_EQ(
      RefuseDuringConsolidation("export bills", directory.Path(), ConsolidationWait::kWait, err,
                                [&] {
                                  // The journal goes during the second pause, so a count of
                                  // exactly 2 shows that it is looked for again after each pause.
                                  if (++pauses == 2) {
                                    std::remove(directory.PathOf("CONSOLID.JNL").c_str());
                                  }
                                }),
      std::nullopt);
  EXPECT_EQ(pauses, 2);
  EXPECT_NE(err.str().find("waiting"), std::string::npos);

  // The journal is put back, and this time the pause only counts, so the wait must use up its
  // whole bound.
  directory.WriteFile("CONSOLID.JNL", "");
  pauses = 0;
  std::ostringstream stillThere;
  EXPECT_EQ(RefuseDuringConsolidation("export bills", directory.Path(), ConsolidationWait::kWait,
                                      stillThere, [&] { ++pauses; }),
            1);
  EXPECT_EQ(pauses, kConsolidationWaitPauses);
  EXPECT_NE(stillThere.str().find("did not end within 10 minutes"), std::string::npos)
      << stillThere.str();
}

}  // namespace
}  // namespace duebook
