#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/DirectoryContents.h"
#include "platform/headless/Interruptions.h"
#include "vendfile/VendFileTestSupport.h"

namespace duebook {
namespace {

// A vendor file program over the machine's files, opened as at its start, that chooses the
// pack in the pack menu.
void Pack(HeadlessPlatform& machine) {
  VendFileProgram program(machine.platform);
  program.OpenFiles();
  machine.keyboard.Type("1");
  RunPackMenu(program);
}

class PackRecoveryTest : public ::testing::Test {
 protected:
  // Vendors with every second one marked; the files before and after one whole pack, and the
  // number of file operations it takes.
  PackRecoveryTest() {
    std::vector<VendorRecord> vendors;
    std::vector<VendorRecord> kept;
    for (int n = 1; n <= 6; ++n) {
      VendorRecord vendor = FilledVendor(n);
      if (n % 2 == 0) {
        vendor.vendorName = "DELETED";
      } else {
        kept.push_back(vendor);
      }
      vendors.push_back(vendor);
    }
    HeadlessPlatform reference;
    WriteRecords(reference.directory, std::vector<ConfigRecord>{SampleConfig()});
    WriteRecords(reference.directory, vendors);
    before = FilesOf(reference);
    VendFileProgram program(reference.platform);
    program.OpenFiles();
    const long opened = reference.files.OperationCount();
    reference.keyboard.Type("1");
    RunPackMenu(program);
    operations = reference.files.OperationCount() - opened;
    after = FilesOf(reference);
    packedVendors = PackedRecords(kept);
  }

  std::unique_ptr<HeadlessPlatform> FreshMachine() const {
    auto fresh = std::make_unique<HeadlessPlatform>();
    PutFiles(*fresh, before);
    return fresh;
  }

  // A pack stopped at its k-th file operation; k = operations + 1 stops it just after it
  // returned.
  static void RunInterrupted(HeadlessPlatform& machine, long k, const Interruption& how) {
    VendFileProgram program(machine.platform);
    program.OpenFiles();
    machine.keyboard.Type("1");
    EXPECT_TRUE(RunStoppedAt(machine.files, k, how, [&] { RunPackMenu(program); })) << k;
  }

  DirectoryContents before;
  DirectoryContents after;
  std::string packedVendors;
  long operations = 0;
};

// Whatever stops a pack, VEND.DAT is whole, old or packed, and the next pack finishes the job.
TEST_F(PackRecoveryTest, EveryInterruptionLeavesTheOldFileOrThePackedOne) {
  ASSERT_EQ(after.at("VEND.DAT"), packedVendors);
  ASSERT_NE(after, before);
  ASSERT_GT(operations, 15);
  std::vector<Interruption> interruptions(std::begin(kCrashes), std::end(kCrashes));
  interruptions.push_back(kDiskFullInterruption);
  for (const Interruption& how : interruptions) {
    SCOPED_TRACE(how.name);
    int old = 0;
    int packed = 0;
    for (long k = 1; k <= operations + 1; ++k) {
      auto fresh = FreshMachine();
      RunInterrupted(*fresh, k, how);

      const std::string vendors = fresh->directory.ReadFile("VEND.DAT");
      EXPECT_TRUE(vendors == before.at("VEND.DAT") || vendors == packedVendors)
          << "stopped at operation " << k << ": " << Describe(FilesOf(*fresh));
      old += vendors == before.at("VEND.DAT");
      packed += vendors == packedVendors;

      Pack(*fresh);
      EXPECT_EQ(FilesOf(*fresh), after) << "next pack after operation " << k;
    }
    // Both ends are reached: the stops fall before and after the scratch file is put in place.
    EXPECT_GT(old, 0);
    EXPECT_GT(packed, 0);
  }
}

}  // namespace
}  // namespace duebook
