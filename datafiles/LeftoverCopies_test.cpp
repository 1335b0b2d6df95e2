#include "datafiles/LeftoverCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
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

// A VEND1.DAT that only repeats the start of the vendors a pack keeps, torn or not, is what a
// pack cut short leaves, and goes. Any other may be the only copy of some vendors and stays, as
// does one beside no VEND.DAT, which is not made for the asking.
TEST(LeftoverCopiesTest, APacksScratchFileGoesOnlyWhenItRepeatsTheKeptVendors) {
  const std::vector<VendorRecord> vendors = {NumberedVendor(1), NamedVendor("V0002", "DELETED"),
                                             NumberedVendor(3)};
  const std::string kept = NumberedVendor(1).Pack() + NumberedVendor(3).Pack();
  struct Case {
    const char* name;
    bool vendorFile;
    std::string scratch;
    bool removed;
  };
  const Case cases[] = {
      {"empty", true, "", true},
      {"the first kept vendor, torn", true, kept.substr(0, 100), true},
      {"all kept vendors", true, kept, true},
      {"another vendor", true, NumberedVendor(9).Pack(), false},
      {"the deleted vendor too", true, PackedRecords(vendors), false},
      {"more than the kept vendors", true, kept + "x", false},
      {"no VEND.DAT beside it", false, kept, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir directory;
    if (c.vendorFile) WriteRecords(directory, vendors);
    directory.WriteFile("VEND1.DAT", c.scratch);
    PosixFileSystem files{directory.Path()};
    RemoveLeftoverCopies(files);
    EXPECT_EQ(directory.Exists("VEND1.DAT"), !c.removed);
    if (!c.removed) {
      EXPECT_EQ(directory.ReadFile("VEND1.DAT"), c.scratch);
    }
    EXPECT_EQ(directory.Exists("VEND.DAT"), c.vendorFile);
    if (c.vendorFile) {
      EXPECT_EQ(directory.ReadFile("VEND.DAT"), PackedRecords(vendors));
    }
  }
}

}  // namespace
}  // namespace duebook
