#include "datafiles/AsideFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

constexpr const char* kTarget = "T.DAT";
constexpr const char* kAside = "T1.DAT";
constexpr std::size_t kLength = 4;
const std::string kOldRecords = "old1old2old3";
// Three records an earlier run left under the aside name: never part of the new file.
const std::string kLeftover = "leftleftleft";

// A directory holding the target and a leftover aside file, behind a fault injector.
struct Machine {
  Machine() {
    directory.WriteFile(kTarget, kOldRecords);
    directory.WriteFile(kAside, kLeftover);
  }

  TempDir directory;
  PosixFileSystem disk{directory.Path()};
  FaultInjectingFileSystem files{disk};
};

TEST(AsideFileTest, ReplacesTheTargetWithTheRecordsAppendedOnly) {
  Machine machine;
  AsideFile aside(machine.files, kAside, kTarget, kLength);
  aside.Append("new1");
  aside.Append("new2");
  EXPECT_EQ(aside.Count(), 2);
  EXPECT_EQ(aside.Read(2), "new2");
  EXPECT_EQ(machine.directory.ReadFile(kTarget), kOldRecords);
  aside.ReplaceTarget();

  EXPECT_EQ(machine.directory.ReadFile(kTarget), "new1new2");
  EXPECT_FALSE(machine.directory.Exists(kAside));
  EXPECT_THROW(aside.Append("new3"), std::logic_error);
  EXPECT_THROW(aside.Read(1), std::logic_error);
}

// A run that ends before ReplaceTarget leaves the target alone and the new records aside.
TEST(AsideFileTest, DroppedBeforeReplacingItLeavesTheTargetAlone) {
  Machine machine;
  {
    AsideFile aside(machine.files, kAside, kTarget, kLength);
    aside.Append("new1");
    aside.Sync();
  }
  EXPECT_EQ(machine.directory.ReadFile(kTarget), kOldRecords);
  EXPECT_EQ(machine.directory.ReadFile(kAside), "new1");
}

// Rebuilds the target through the aside file, then takes one more operation, so that a crash
// can come after ReplaceTarget has returned; replaced tells whether it had.
void Rebuild(FileSystem& files, const std::vector<std::string>& records, bool syncFirst,
             bool& replaced) {
  AsideFile aside(files, kAside, kTarget, kLength);
  for (const std::string& record : records) aside.Append(record);
  if (syncFirst) aside.Sync();
  aside.ReplaceTarget();
  replaced = true;
  files.Exists(kTarget);
}

// After a power loss at any operation the target holds all its old records or all the new
// ones, and all the new ones once ReplaceTarget has returned: whether the caller synced first
// or left that to ReplaceTarget, and when the new file holds no record at all.
TEST(AsideFileTest, ACrashAtEveryOperationLeavesTheTargetWholeOldOrWholeNew) {
  struct Loss {
    CrashLoss loss;
    std::uint32_t seed;
  };
  const Loss losses[] = {{CrashLoss::kUnsynced, 0},
                         {CrashLoss::kRandom, 1},
                         {CrashLoss::kRandom, 2},
                         {CrashLoss::kRandom, 3}};
  const std::vector<std::vector<std::string>> rebuilds = {{"new1", "new2"}, {}};
  for (const std::vector<std::string>& records : rebuilds) {
    std::string newRecords;
    for (const std::string& record : records) newRecords += record;
    for (const bool syncFirst : {true, false}) {
      long operations = 0;
      {
        Machine reference;
        bool replaced = false;
        Rebuild(reference.files, records, syncFirst, replaced);
        operations = reference.files.OperationCount();
      }
      for (const Loss& loss : losses) {
        int old = 0;
        for (long k = 1; k <= operations; ++k) {
          SCOPED_TRACE(std::to_string(records.size()) + " records, synced first " +
                       std::to_string(syncFirst) + ", seed " + std::to_string(loss.seed) +
                       ", crash at " + std::to_string(k));
          Machine machine;
          machine.files.SetCrashLoss(loss.loss, loss.seed * 100u + static_cast<std::uint32_t>(k));
          machine.files.CrashAtOperation(k);
          bool replaced = false;
          EXPECT_THROW(Rebuild(machine.files, records, syncFirst, replaced), SimulatedCrash);

          const std::string target = machine.directory.ReadFile(kTarget);
          if (replaced) {
            EXPECT_EQ(target, newRecords);
          } else {
            EXPECT_TRUE(target == kOldRecords || target == newRecords) << target;
          }
          old += target == kOldRecords;
        }
        EXPECT_GT(old, 0);
      }
    }
  }
}

}  // namespace
}  // namespace duebook
