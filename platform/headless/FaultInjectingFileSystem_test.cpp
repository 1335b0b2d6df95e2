#include "platform/headless/FaultInjectingFileSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/Failures.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

class FaultInjectingFileSystemTest : public ::testing::Test {
 protected:
  std::string Read(const std::string& name) { return directory.ReadFile(name); }

  TempDir directory;
  PosixFileSystem disk{directory.Path()};
  FaultInjectingFileSystem files{disk};
};

// Six operations over two files and the directory, in a fixed order.
void RunSixOperations(FileSystem& files) {
  auto a = files.Open("A.DAT");
  auto b = files.Open("B.DAT");
  a->WriteAt(0, "aaaa");
  b->WriteAt(0, "bb");
  a->Sync();
  files.Rename("B.DAT", "C.DAT");
}

// A file's bytes, or nothing when it does not exist.
std::optional<std::string> Contents(const TempDir& directory, const std::string& name) {
  if (!directory.Exists(name)) return std::nullopt;
  return directory.ReadFile(name);
}

TEST(FaultInjectingFileSystemNumbering, TheChosenOperationFailsCountingAcrossFiles) {
  // What the disk holds after operation k failed: A.DAT, B.DAT, C.DAT.
  using Disk = std::array<std::optional<std::string>, 3>;
  const std::pair<long, Disk> cases[] = {
      {1, {std::nullopt, std::nullopt, std::nullopt}},
      {2, {"", std::nullopt, std::nullopt}},
      {3, {"", "", std::nullopt}},
      {4, {"aaaa", "", std::nullopt}},
      {5, {"aaaa", "bb", std::nullopt}},
      {6, {"aaaa", "bb", std::nullopt}},
  };
  for (const auto& [k, disk] : cases) {
    SCOPED_TRACE("operation " + std::to_string(k));
    TempDir directory;
    PosixFileSystem posix{directory.Path()};
    FaultInjectingFileSystem files{posix};
    files.FailOperation(k, ErrorCode::DiskFull);
    EXPECT_EQ(FailureOf([&] { RunSixOperations(files); }), ErrorCode::DiskFull);
    EXPECT_EQ(files.OperationCount(), k);
    EXPECT_EQ((Disk{Contents(directory, "A.DAT"), Contents(directory, "B.DAT"),
                    Contents(directory, "C.DAT")}),
              disk);
  }
}

TEST_F(FaultInjectingFileSystemTest, OnlyTheChosenOperationFails) {
  files.FailOperation(2, ErrorCode::DeviceIoError);
  auto file = files.Open("A.DAT");
  EXPECT_THROW(file->WriteAt(0, "lost"), PlatformError);
  file->WriteAt(0, "kept");
  EXPECT_EQ(Read("A.DAT"), "kept");
  EXPECT_EQ(files.OperationCount(), 3);
}

TEST_F(FaultInjectingFileSystemTest, ACrashStopsTheRunWithEarlierWritesOnDisk) {
  files.CrashAtOperation(3);
  auto file = files.Open("PAY.DAT");
  file->WriteAt(0, "first");
  try {
    file->WriteAt(5, "second");
    ADD_FAILURE() << "no crash";
  } catch (const SimulatedCrash& crash) {
    EXPECT_EQ(crash.operation, 3);
  }
  EXPECT_EQ(Read("PAY.DAT"), "first");
}

TEST_F(FaultInjectingFileSystemTest, AProtectedFileCannotBeChangedButCanBeRead) {
  directory.WriteFile("CONFIG.DAT", "original");
  directory.WriteFile("OTHER.DAT", "other");
  files.ProtectFile("CONFIG.DAT", ErrorCode::PermissionDenied);
  auto config = files.Open("CONFIG.DAT");
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"write", [&] { config->WriteAt(0, "changed"); }},
      {"rename away", [&] { files.Rename("CONFIG.DAT", "MOVED.DAT"); }},
      {"rename over", [&] { files.Rename("OTHER.DAT", "CONFIG.DAT"); }},
      {"remove", [&] { files.Remove("CONFIG.DAT"); }},
      {"copy over", [&] { files.Copy("OTHER.DAT", "CONFIG.DAT"); }},
  };
  for (const auto& [what, change] : changes) {
    EXPECT_EQ(FailureOf(change), ErrorCode::PermissionDenied) << what;
  }
  EXPECT_EQ(Read("CONFIG.DAT"), "original");
  EXPECT_EQ(Read("OTHER.DAT"), "other");

  char buffer[16];
  EXPECT_EQ(config->Length(), 8u);
  EXPECT_EQ(std::string(buffer, config->ReadAt(0, buffer, sizeof buffer)), "original");
  files.Copy("CONFIG.DAT", "BACKUP.DAT");
  EXPECT_EQ(Read("BACKUP.DAT"), "original");
  files.Open("OTHER.DAT")->WriteAt(0, "OTHER");
  EXPECT_EQ(Read("OTHER.DAT"), "OTHER");
}

}  // namespace
}  // namespace duebook
