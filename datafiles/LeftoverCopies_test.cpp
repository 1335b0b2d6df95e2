#include "datafiles/LeftoverCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

TEST(LeftoverCopiesTest, OnlyTheTemporaryFilesOfTheSystemsOwnCopiesGo) {
  TempDir directory;
  const std::vector<std::string> leftovers = {"PAY.DAT.copying", "VEND.DAT.copying",
                                              "CHECKHST.DAT.copying", "pay.dtb.copying"};
  // Files of the same look that the system never makes: someone else's, or another spelling.
  const std::vector<std::string> others = {"NOTES.TXT.copying", "pay.dat.copying",
                                           "PAY.DAT.copying.keep", "PAY.DAT", "DUEBOOK.LCK"};
  for (const std::string& name : leftovers) directory.WriteFile(name, "");
  for (const std::string& name : others) directory.WriteFile(name, "x");
  std::filesystem::create_directories(directory.PathOf("backups/one"));
  directory.WriteFile("backups/one/VEND.DAT.copying", "");

  PosixFileSystem files{directory.Path()};
  RemoveLeftoverCopies(files);

  std::vector<std::string> remaining;
  for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
    remaining.push_back(entry.path().filename().string());
  }
  std::vector<std::string> expected = others;
  expected.push_back("backups");
  std::sort(remaining.begin(), remaining.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(remaining, expected);
  EXPECT_TRUE(directory.Exists("backups/one/VEND.DAT.copying")) << "a backup's file went";
}

}  // namespace
}  // namespace duebook
