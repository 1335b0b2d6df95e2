#include <optional>
#include <string>
#include <vector>

#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "platform/PlatformError.h"
#include "vendfile/VendFileTestSupport.h"

namespace duebook {
namespace {

const std::string kPack = std::string(kPackItem) + "1";

VendorRecord Renamed(VendorRecord vendor, const std::string& name) {
  vendor.vendorName = name;
  return VendorRecord::Unpack(vendor.Pack());
}

TEST_F(VendFileTest, ThePackMenuLeadsBackToTheProgramsMenu) {
  WriteConfig("YES");
  const std::vector<VendorRecord> vendors = WriteVendors(1);
  Type(std::string(kPackItem) + "2" + kLeaveProgram);
  ASSERT_TRUE(Run());
  const ScreenModel& menu = Waits().at(1);
  EXPECT_TRUE(ShowsCentred(menu, 3, "PACK VENDOR FILE"));
  EXPECT_TRUE(ShowsCentred(menu, 24, "Choose from one of the above items"));
  EXPECT_EQ(ColoursAt(menu, 3, 2), std::make_pair(1, 7));
  EXPECT_NE(menu.RowText(11).find(" 1  Pack Vendor File Data (delete marked records)"),
            std::string::npos);
  EXPECT_NE(menu.RowText(12).find(" 2  Exit to MAIN MENU"), std::string::npos);
  EXPECT_TRUE(ShowsProgramMenu(Waits().back()));
  EXPECT_EQ(VendorBytes(), PackedRecords(vendors));
}

TEST_F(VendFileTest, ThePackKeepsTheUnmarkedVendorsInTheirOrder) {
  const VendorRecord v1 = FilledVendor(1), v2 = FilledVendor(2), v3 = FilledVendor(3),
                     v4 = FilledVendor(4);
  const VendorRecord d1 = Renamed(v1, "DELETED"), d3 = Renamed(v3, "DELETED ALSO");
  struct Case {
    const char* name;
    std::vector<VendorRecord> before;
    std::vector<VendorRecord> after;
  };
  const Case cases[] = {
      {"records 1 and 3 of 4 marked", {d1, v2, d3, v4}, {v2, v4}},
      {"none marked", {v1, v2, v3}, {v1, v2, v3}},
      {"all marked", {d1, d3}, {}},
      {"the mark in lower case or later in the name",
       {Renamed(v1, "deleted co"), Renamed(v2, "Deleted Widgets"), Renamed(v3, "ACME DELETED"),
        Renamed(v4, " DELETED")},
       {Renamed(v1, "deleted co"), Renamed(v2, "Deleted Widgets"), Renamed(v3, "ACME DELETED"),
        Renamed(v4, " DELETED")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig();
    session.Write(c.before);
    session.Type(kPack + kLeaveProgram);
    ASSERT_TRUE(session.Run());
    EXPECT_EQ(session.Bytes("VEND.DAT"), PackedRecords(c.after));
    EXPECT_FALSE(session.machine.directory.Exists("VEND1.DAT"));
    EXPECT_TRUE(session.PauseShowing("File Packing Completed").has_value());
  }
}

// Both passes show their counts as they go; the second one counts the kept vendors.
// The clock of the tests is 03-15-1990 14:05:09.
constexpr const char* kPackBackup = "backups/1990-03-15_140509_pack-vendor-file";

TEST_F(VendFileTest, TheVendorsAreBackedUpBeforeThePack) {
  const std::vector<VendorRecord> before = {FilledVendor(1), Renamed(FilledVendor(2), "DELETED")};
  Write(before);
  Type(kPack + " " + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(VendorBytes(), FilledVendor(1).Pack());
  EXPECT_EQ(Bytes(std::string(kPackBackup) + "/VEND.DAT"), PackedRecords(before));
}

// A backup that cannot be made (a full disk when its folder is put in place) packs nothing and
// says why.
TEST_F(VendFileTest, ABackupThatCannotBeMadePacksNothing) {
  const std::vector<VendorRecord> before = {FilledVendor(1), Renamed(FilledVendor(2), "DELETED")};
  Write(before);
  machine.files.ProtectFile(kPackBackup, ErrorCode::DiskFull);
  Type(kPack + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  EXPECT_EQ(VendorBytes(), PackedRecords(before));
  EXPECT_FALSE(machine.directory.Exists("VEND1.DAT"));
  EXPECT_FALSE(machine.directory.Exists(kPackBackup)) << "a half-made backup stayed";
  const std::optional<ScreenModel> refused = WaitShowing("No backup made");
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(ShowsCentred(*refused, 24,
                           "No backup made: error 61 - nothing packed - press any key -->"));
  EXPECT_FALSE(PauseShowing("File Packing Completed").has_value());
}

TEST_F(VendFileTest, ThePackShowsBothPasses) {
  Write(std::vector<VendorRecord>{Renamed(FilledVendor(1), "DELETED"), FilledVendor(2),
                                  FilledVendor(3)});
  Type(kPack + kLeaveProgram);
  ASSERT_TRUE(Run());
  const std::optional<ScreenModel> done = PauseShowing("File Packing Completed");
  ASSERT_TRUE(done.has_value());
  EXPECT_TRUE(ShowsCentred(*done, 24, "File Packing Completed"));
  EXPECT_EQ(TextAt(*done, 12, 10, 20), "Reading Record#:  2 ");
  EXPECT_EQ(TextAt(*done, 14, 10, 20), "Writing Record#:  2 ");
  EXPECT_EQ(TextAt(*done, 2, 21, 38), std::string(kBanner));
}

// Escape typed as the pack starts: VEND.DAT stays as it was, and the scratch file it leaves
// does not keep the next pack from working.
TEST_F(VendFileTest, AStoppedPackLeavesTheVendorFileAsItWas) {
  const std::vector<VendorRecord> vendors = {Renamed(FilledVendor(1), "DELETED"), FilledVendor(2),
                                             FilledVendor(3)};
  Write(vendors);
  const std::string before = Bytes("VEND.DAT");
  Type(kPack);
  machine.keyboard.TypeAhead(keys::Escape);
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());
  const std::optional<ScreenModel> stopped = PauseShowing("Packing Stopped: Vendor File Unchanged");
  ASSERT_TRUE(stopped.has_value());
  EXPECT_EQ(Bytes("VEND.DAT"), before);

  Type(kPack + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_TRUE(PauseShowing("File Packing Completed").has_value());
  EXPECT_EQ(Bytes("VEND.DAT"), PackedRecords(std::vector<VendorRecord>{vendors[1], vendors[2]}));
}

// The backup keeps VEND.DAT by a second name of its data until the pack replaces it: a pack
// stopped in this run takes that backup away, since it holds what VEND.DAT still holds, so an
// edit after it, in the same run, reaches no backup.
TEST_F(VendFileTest, AnEditAfterAStoppedPackReachesNoBackup) {
  WriteVendors(3);
  const std::string before = Bytes("VEND.DAT");
  Type(kPack);
  machine.keyboard.TypeAhead(keys::Escape);
  Type(std::string(kEditItem) + "F1\rDYQ\r" + kLeaveProgram);
  ASSERT_TRUE(Run());
  ASSERT_TRUE(PauseShowing("Packing Stopped: Vendor File Unchanged").has_value());
  EXPECT_NE(Bytes("VEND.DAT"), before);
  EXPECT_FALSE(machine.directory.Exists(kPackBackup));
}

TEST_F(VendFileTest, AnEmptyFileIsNotPacked) {
  WriteConfig("NO ", "YES");
  Type(kPack + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(
      EventsFromWhenShown(12, CentredColumn("No Data In Vendor File!"), "No Data In Vendor File!"),
      (std::vector<std::string>{"tone 200 10", "tone 100 20", "pause 2000", "pause 2000"}));
  EXPECT_FALSE(machine.directory.Exists("VEND1.DAT"));
}

// A pack of many vendors pauses no longer than one of a few: once, at its end.
TEST_F(VendFileTest, APackOfManyVendorsPausesOnceAtItsEnd) {
  WriteVendors(2000);
  Type(kPack + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(machine.events.Events(), (std::vector<std::string>{"pause 2000"}));
  EXPECT_TRUE(PauseShowing("File Packing Completed").has_value());
}

// Files of several blocks: the marked vendors at the start, across the end of a block, at
// the end, or none; the kept ones go in order, and the counters end at the records read and
// the vendors kept.
TEST_F(VendFileTest, APackOverSeveralBlocksKeepsTheUnmarkedVendors) {
  struct Case {
    const char* name;
    bool (*marked)(int n);
  };
  const Case cases[] = {
      {"none", [](int) { return false; }},
      {"every seventh", [](int n) { return n % 7 == 0; }},
      {"the first ten", [](int n) { return n <= 10; }},
      {"a run across a block's end", [](int n) { return n > 1400 && n < 1600; }},
      {"the last ones", [](int n) { return n > 2990; }},
  };
  constexpr int kVendors = 3000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<VendorRecord> before;
    std::vector<VendorRecord> kept;
    for (int n = 1; n <= kVendors; ++n) {
      before.push_back(c.marked(n) ? Renamed(FilledVendor(n), "DELETED") : FilledVendor(n));
      if (!c.marked(n)) kept.push_back(before.back());
    }
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig();
    session.Write(before);
    session.Type(kPack + kLeaveProgram);
    ASSERT_TRUE(session.Run());
    EXPECT_EQ(session.Bytes("VEND.DAT"), PackedRecords(kept));
    const std::optional<ScreenModel> done = session.PauseShowing("File Packing Completed");
    ASSERT_TRUE(done.has_value());
    const std::string count = " " + FormatNumber(static_cast<double>(kept.size())) + " ";
    EXPECT_EQ(TextAt(*done, 12, 10, static_cast<int>(16 + count.size())), "Reading Record#:" + count);
    EXPECT_EQ(TextAt(*done, 14, 10, static_cast<int>(16 + count.size())), "Writing Record#:" + count);
  }
}

// Each pack makes its scratch file afresh.
TEST_F(VendFileTest, ASecondPackInTheSameRunWorks) {
  WriteVendors(3);
  Type(std::string(kEditItem) + "F1\rDYQ\r" + kPack);
  Type(std::string(kEditItem) + "F2\rDYQ\r" + kPack + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(VendorBytes(), FilledVendor(2).Pack());
  EXPECT_FALSE(machine.directory.Exists("VEND1.DAT"));
}

// A VEND1.DAT that holds anything but the start of the kept vendors may be the only copy of
// some vendors: the pack leaves it and VEND.DAT alone. One left by a pack cut short during its
// first pass, torn or not, only repeats VEND.DAT and is made afresh.
TEST_F(VendFileTest, ALeftoverScratchFileIsKeptUnlessItOnlyRepeatsTheKeptVendors) {
  const std::vector<VendorRecord> before = {FilledVendor(1), Renamed(FilledVendor(2), "DELETED"),
                                            FilledVendor(3)};
  const std::string kept = FilledVendor(1).Pack() + FilledVendor(3).Pack();
  struct Case {
    const char* name;
    std::string leftover;
    bool packed;
  };
  const Case cases[] = {
      {"empty", "", true},
      {"the first kept vendor", FilledVendor(1).Pack(), true},
      {"a torn second one", kept.substr(0, 250), true},
      {"all kept vendors", kept, true},
      {"another vendor", FilledVendor(9).Pack(), false},
      {"the deleted vendor too", PackedRecords(before), false},
      {"more than the kept vendors", kept + "x", false},
      {"half a record of its own", std::string(90, 'z'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig();
    session.Write(before);
    session.machine.directory.WriteFile("VEND1.DAT", c.leftover);
    session.Type(kPack + " " + kLeaveProgram);
    ASSERT_TRUE(session.Run());
    if (c.packed) {
      EXPECT_EQ(session.Bytes("VEND.DAT"), kept);
      EXPECT_FALSE(session.machine.directory.Exists("VEND1.DAT"));
      continue;
    }
    EXPECT_EQ(session.Bytes("VEND.DAT"), PackedRecords(before));
    EXPECT_EQ(session.Bytes("VEND1.DAT"), c.leftover);
    const std::optional<ScreenModel> refused = session.WaitShowing("VEND1.DAT is left");
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(ShowsCentred(
        *refused, 24, "VEND1.DAT is left from an earlier run: nothing done - press any key -->"));
  }
}

}  // namespace
}  // namespace duebook
