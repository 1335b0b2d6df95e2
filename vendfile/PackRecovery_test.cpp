#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/CutShortRuns.h"
#include "datafiles/LeftoverCopies.h"
#include "platform/headless/DirectoryContents.h"
#include "platform/headless/Failures.h"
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
  // returned. A full disk while the vendors are backed up is no stop but the refusal, which
  // the key after the menu's answers.
  static void RunInterrupted(HeadlessPlatform& machine, long k, const Interruption& how) {
    VendFileProgram program(machine.platform);
    program.OpenFiles();
    machine.keyboard.Type("1 ");
    const bool stopped = RunStoppedAt(machine.files, k, how, [&] { RunPackMenu(program); });
    EXPECT_TRUE(stopped || RefusedForTheBackup(machine)) << k;
  }

  DirectoryContents before;
  DirectoryContents after;
  std::string packedVendors;
  long operations = 0;
};

// Whatever stops a pack, VEND.DAT is whole, old or packed; the next program start leaves no
// VEND1.DAT behind, and the next pack finishes the job.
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

      DirectoryContents left = FilesOf(*fresh);
      HeadlessPlatform restarted;
      PutFiles(restarted, left);
      RemoveLeftoverCopies(restarted.files);
      left.erase("VEND1.DAT");
      EXPECT_EQ(FilesOf(restarted), left) << "a start after operation " << k;

      Pack(*fresh);
      EXPECT_EQ(FilesOf(*fresh), after) << "next pack after operation " << k;
    }
    // Both ends are reached: the stops fall before and after the scratch file is put in place.
    EXPECT_GT(old, 0);
    EXPECT_GT(packed, 0);
  }
}

// The backup keeps VEND.DAT by a second name of its data where it can. Whatever stopped the
// pack, a refusal that leaves the program running or an error or a crash that the next start
// puts right, a later write of VEND.DAT in place, as an edit makes, never reaches the backup.
TEST_F(PackRecoveryTest, NoWriteAfterAStoppedPackReachesTheBackup) {
  const std::string backup = "backups/1990-03-15_140509_pack-vendor-file/VEND.DAT";
  std::vector<Interruption> interruptions(std::begin(kCrashes), std::end(kCrashes));
  interruptions.push_back(kDiskFullInterruption);
  for (const Interruption& how : interruptions) {
    SCOPED_TRACE(how.name);
    int backedUp = 0;
    for (long k = 1; k <= operations + 1; ++k) {
      auto fresh = FreshMachine();
      RunInterrupted(*fresh, k, how);
      if (!RefusedForTheBackup(*fresh)) RecoverDataFiles(fresh->disk);
      if (!fresh->directory.Exists(backup)) continue;
      ++backedUp;
      const std::string kept = fresh->directory.ReadFile(backup);
      fresh->disk.Open("VEND.DAT")->WriteAt(0, std::string(VendorRecord::kLength, 'W'));
      EXPECT_EQ(fresh->directory.ReadFile(backup), kept) << "stopped at operation " << k;
      EXPECT_EQ(kept, before.at("VEND.DAT")) << "stopped at operation " << k;
    }
    EXPECT_GT(backedUp, 0);
  }
}

// A start that puts a stopped pack right can itself be cut short, again and again: each start
// goes on from where the last stood, and VEND.DAT ends in data of its own, old or packed.
TEST_F(PackRecoveryTest, StartsCutShortAgainStillKeepTheBackupApart) {
  const std::string backup = "backups/1990-03-15_140509_pack-vendor-file/VEND.DAT";
  for (const Interruption& how : kCrashes) {
    SCOPED_TRACE(how.name);
    int shared = 0;
    for (long k = 1; k <= operations + 1; ++k) {
      auto fresh = FreshMachine();
      RunInterrupted(*fresh, k, how);
      shared += fresh->disk.SharesData("VEND.DAT");
      RecoverThroughCrashes(fresh->disk, how, [](FileSystem& files) { RecoverDataFiles(files); });
      const std::string vendors = fresh->directory.ReadFile("VEND.DAT");
      EXPECT_TRUE(vendors == before.at("VEND.DAT") || vendors == packedVendors)
          << "stopped at operation " << k;
      if (!fresh->directory.Exists(backup)) continue;
      fresh->disk.Open("VEND.DAT")->WriteAt(0, std::string(VendorRecord::kLength, 'W'));
      EXPECT_EQ(fresh->directory.ReadFile(backup), before.at("VEND.DAT"))
          << "stopped at operation " << k;
    }
    EXPECT_GT(shared, 0);
  }
}

// VEND.DAT as a run that takes no lock might change it under the pack: once the scratch file is
// synced, every vendor in it reads as deleted, and so does every record past its end, as if
// deleted vendors kept being appended. A reader that goes on past the end for long would never
// stop: it fails the test instead. Given onlyRecord, only that vendor reads otherwise: changed,
// and not marked deleted.
class VendorsDeletedUnderThePack : public FileSystem {
 public:
  explicit VendorsDeletedUnderThePack(FileSystem& base, long onlyRecord = 0)
      : base_(base), onlyRecord_(onlyRecord) {}

  std::unique_ptr<RandomAccessFile> Open(const std::string& name) override {
    return std::make_unique<Watched>(base_.Open(name), name, deleted_, onlyRecord_);
  }
  bool Exists(const std::string& name) override { return base_.Exists(name); }
  void Rename(const std::string& from, const std::string& to) override { base_.Rename(from, to); }
  void Remove(const std::string& name) override { base_.Remove(name); }
  void Copy(const std::string& from, const std::string& to) override { base_.Copy(from, to); }
  void CreateFolder(const std::string& name) override { base_.CreateFolder(name); }
  std::vector<std::string> ListFolder(const std::string& name) override {
    return base_.ListFolder(name);
  }
  void RemoveFolder(const std::string& name) override { base_.RemoveFolder(name); }

 private:
  class Watched : public RandomAccessFile {
   public:
    Watched(std::unique_ptr<RandomAccessFile> file, std::string name, bool& deleted,
            long onlyRecord)
        : file_(std::move(file)), name_(std::move(name)), deleted_(deleted),
          onlyRecord_(onlyRecord) {}

    std::uint64_t Length() override { return file_->Length(); }
    std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
      if (name_ != "VEND.DAT" || !deleted_) return file_->ReadAt(offset, buffer, size);
      const std::string deletedVendor = NamedVendor("V0001", "DELETED").Pack();
      if (onlyRecord_ > 0) {
        // Changed, not marked deleted: the vendor stays inside its run of kept ones.
        const std::string changedVendor = NamedVendor("V0001", "CHANGED UNDER THE PACK").Pack();
        const std::size_t read = file_->ReadAt(offset, buffer, size);
        const std::uint64_t from = static_cast<std::uint64_t>(onlyRecord_ - 1) * VendorRecord::kLength;
        for (std::size_t at = 0; at < read; ++at) {
          if (offset + at >= from && offset + at < from + VendorRecord::kLength) {
            buffer[at] = changedVendor[offset + at - from];
          }
        }
        return read;
      }
      constexpr std::uint64_t kMostRecordsPastTheEnd = 1000;
      if (offset >= file_->Length() + kMostRecordsPastTheEnd * VendorRecord::kLength) {
        throw std::logic_error("VEND.DAT read on and on past its end");
      }
      for (std::size_t at = 0; at < size; ++at) {
        buffer[at] = deletedVendor[(offset + at) % VendorRecord::kLength];
      }
      return size;
    }
    std::unique_ptr<FileView> View(std::uint64_t length) override { return file_->View(length); }
    void WriteAt(std::uint64_t offset, std::string_view data) override {
      file_->WriteAt(offset, data);
    }
    void Truncate(std::uint64_t length) override { file_->Truncate(length); }
    void Sync() override {
      file_->Sync();
      if (name_ == "VEND1.DAT") deleted_ = true;
    }

   private:
    std::unique_ptr<RandomAccessFile> file_;
    std::string name_;
    bool& deleted_;
    long onlyRecord_;
  };

  FileSystem& base_;
  long onlyRecord_;
  bool deleted_ = false;
};

// The error that ends a pack run on the machine over files instead of its own.
std::optional<ErrorCode> PackFailureOver(HeadlessPlatform& machine, FileSystem& files) {
  Platform platform{machine.screen, machine.keyboard, machine.speaker, machine.idle,
                    machine.clock,  machine.devices,  files,           machine.launcher};
  VendFileProgram program(platform);
  program.OpenFiles();
  machine.keyboard.Type("1");
  return FailureOf([&] { RunPackMenu(program); });
}

// The read-back of a pack ends at the end of VEND.DAT: a file that no longer holds the vendors
// copied is refused, and stays as it is.
TEST(PackUnderAnotherRunTest, AVendorFileChangedDuringThePackIsRefused) {
  HeadlessPlatform machine;
  WriteRecords(machine.directory, std::vector<ConfigRecord>{SampleConfig()});
  const std::vector<VendorRecord> vendors = {FilledVendor(1), FilledVendor(2)};
  WriteRecords(machine.directory, vendors);
  VendorsDeletedUnderThePack files(machine.files);
  EXPECT_EQ(PackFailureOver(machine, files), ErrorCode::DeviceIoError);
  EXPECT_EQ(machine.directory.ReadFile("VEND.DAT"), PackedRecords(vendors));
}

// One vendor changed in the middle of a long run of kept ones, far into the file, is found by
// the read-back as well, and the pack refused.
TEST(PackUnderAnotherRunTest, OneVendorChangedFarIntoTheFileIsRefused) {
  for (const long changed : {1L, 1500L, 3000L}) {
    SCOPED_TRACE(changed);
    HeadlessPlatform machine;
    WriteRecords(machine.directory, std::vector<ConfigRecord>{SampleConfig()});
    std::vector<VendorRecord> vendors;
    for (int n = 1; n <= 3000; ++n) vendors.push_back(FilledVendor(n));
    WriteRecords(machine.directory, vendors);
    VendorsDeletedUnderThePack files(machine.files, changed);
    EXPECT_EQ(PackFailureOver(machine, files), ErrorCode::DeviceIoError);
    EXPECT_EQ(machine.directory.ReadFile("VEND.DAT"), PackedRecords(vendors));
  }
}

}  // namespace
}  // namespace duebook
