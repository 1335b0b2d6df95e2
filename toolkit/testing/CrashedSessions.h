#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datafiles/FileNames.h"
#include "datafiles/LeftoverCopies.h"
#include "datafiles/Records.h"
#include "platform/headless/Interruptions.h"
#include "toolkit/testing/ProgramSession.h"

namespace duebook {

// A session of one program with its files and keys in place, made afresh for every crash.
using SessionMaker = std::function<std::unique_ptr<ProgramSession>()>;

// Runs a whole session of make to count its file operations, then, for every crash of
// kCrashes, a fresh session crashed at each operation k in turn, the last time just after the
// session ended; judge(crashed, k) looks at what each crash left.
inline void CrashAtEveryOperation(const SessionMaker& make,
                                  const std::function<void(ProgramSession&, long)>& judge) {
  long operations = 0;
  {
    const std::unique_ptr<ProgramSession> whole = make();
    whole->Run();
    operations = whole->machine.files.OperationCount();
  }
  ASSERT_GT(operations, 0);
  for (const Interruption& how : kCrashes) {
    SCOPED_TRACE(how.name);
    for (long k = 1; k <= operations + 1; ++k) {
      const std::unique_ptr<ProgramSession> crashed = make();
      EXPECT_TRUE(RunStoppedAt(crashed->machine.files, k, how, [&] { crashed->Run(); }))
          << "no crash at operation " << k;
      judge(*crashed, k);
    }
  }
}

// The records of Record's file on a session's disk, as a program counts them.
template <typename Record>
std::string StoredRecords(ProgramSession& session) {
  TypedRecordFile<Record> file(session.machine.disk);
  std::string bytes;
  for (long n = 1; n <= file.Count(); ++n) bytes += file.Read(n).Pack();
  return bytes;
}

// Whether the session showed text at a key wait or a pause.
inline bool ShownAtAWaitOrPause(const ProgramSession& session, std::string_view text) {
  return session.WaitShowing(text).has_value() || session.PauseShowing(text).has_value();
}

// A file that a session changes, and the screen that reports the change.
struct ReportedChange {
  std::string name;
  // The file's records on a session's disk, as a program counts them.
  std::function<std::string(ProgramSession&)> stored;
  // Whether a session got as far as the report.
  std::function<bool(const ProgramSession&)> reported;
};

template <typename Record>
ReportedChange ChangeOf(std::function<bool(const ProgramSession&)> reported) {
  return {Record::kFileName, StoredRecords<Record>, std::move(reported)};
}

template <typename Record>
ReportedChange ChangeOf(std::string_view report) {
  return ChangeOf<Record>(
      [report](const ProgramSession& session) { return ShownAtAWaitOrPause(session, report); });
}

// A crash anywhere in a session of make leaves each file of changes as before or as a whole
// session leaves it, never a part of its change; and after its report, always as the whole
// session leaves it.
inline void ExpectEveryCrashLeavesNoneOrAllOfEachChange(
    const SessionMaker& make, const std::vector<ReportedChange>& changes) {
  std::vector<std::string> before;
  std::vector<std::string> after;
  {
    const std::unique_ptr<ProgramSession> fresh = make();
    const std::unique_ptr<ProgramSession> whole = make();
    whole->Run();
    for (const ReportedChange& change : changes) {
      before.push_back(change.stored(*fresh));
      after.push_back(change.stored(*whole));
      ASSERT_TRUE(change.reported(*whole)) << change.name << ": the report never came";
      ASSERT_NE(after.back(), before.back()) << change.name << " is not changed by the session";
    }
  }
  CrashAtEveryOperation(make, [&](ProgramSession& crashed, long k) {
    for (std::size_t i = 0; i < changes.size(); ++i) {
      const std::string stored = changes[i].stored(crashed);
      if (changes[i].reported(crashed)) {
        EXPECT_EQ(stored, after[i])
            << changes[i].name << " lost its change after the report, crash at operation " << k;
      } else {
        EXPECT_TRUE(stored == before[i] || stored == after[i])
            << changes[i].name << " holds a part of its change, crash at operation " << k;
      }
    }
  });
}

// What a crash in an erase may leave once the next start has tidied up: no folder in backups/,
// or whole backups only, each holding every file of kept (name and bytes before the session)
// and nothing else; and a data file that lost its bytes only beside such a backup.
inline void ExpectWholeBackupOrNone(ProgramSession& crashed, long k,
                                    const std::map<std::string, std::string>& kept) {
  RemoveLeftoverCopies(crashed.machine.disk);
  const TempDir& directory = crashed.machine.directory;
  const std::vector<std::string> backups = crashed.machine.disk.ListFolder(filenames::kBackups);
  for (const std::string& folder : backups) {
    const std::string path = std::string(filenames::kBackups) + "/" + folder;
    EXPECT_EQ(crashed.machine.disk.ListFolder(path).size(), kept.size())
        << path << " after a crash at operation " << k;
    for (const auto& [name, bytes] : kept) {
      const std::string copy = path + "/" + name;
      EXPECT_TRUE(directory.Exists(copy) && directory.ReadFile(copy) == bytes)
          << copy << " is not whole after a crash at operation " << k;
    }
  }
  for (const auto& [name, bytes] : kept) {
    if (directory.ReadFile(name) != bytes) {
      EXPECT_FALSE(backups.empty()) << name << " erased with no backup, crash at operation " << k;
    }
  }
}

}  // namespace duebook
