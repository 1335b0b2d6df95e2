#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "toolkit/testing/CrashedSessions.h"
#include "vendfile/VendFileTestSupport.h"

namespace duebook {
namespace {

// From the program's menu to the erase function's first question.
const std::string kToErase = std::string(kAddEraseItem) + "2";

class EraseTest : public VendFileTest {
 protected:
  EraseTest() {
    WriteConfig("YES", "YES");
    vendors = WriteVendors(2);
    machine.directory.WriteFile("vend.dtb", "");
  }

  // The keys of an erase confirmed as typed, then the program left.
  void EraseWith(const std::string& word, const std::string& lastAnswer = "Y") {
    Type(kToErase + "Y" + word + "\r" + lastAnswer + kLeaveProgram);
  }

  std::vector<VendorRecord> vendors;
};

TEST_F(EraseTest, FourConfirmationsReplaceTheFileByItsTemplate) {
  EraseWith("yes");
  ASSERT_TRUE(Run());
  EXPECT_EQ(VendorBytes(), "");
  EXPECT_FALSE(machine.directory.Exists("NULL"));

  const std::optional<ScreenModel> first = WaitShowing("Please confirm ERASE");
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(ShowsCentred(*first, 24, "Please confirm ERASE VENDOR FILE (Y/N): "));
  const std::optional<ScreenModel> typed = WaitShowingAt(24, 32, "Type your confirmation here: ");
  ASSERT_TRUE(typed.has_value());
  EXPECT_TRUE(ShowsCentred(*typed, 12, "YOU MUST CONFIRM ERASURE OF VENDER FILE"));
  EXPECT_TRUE(ShowsCentred(*typed, 14, "BY TYPING THE WORD 'YES' BELOW.  ANY OTHER"));
  EXPECT_TRUE(ShowsCentred(*typed, 16, "RESPONSE WILL ABORT THIS PROCEDURE."));
  const std::optional<ScreenModel> box = WaitShowing("Do you REALLY want to ERASE");
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(TextAt(*box, 13, 20, 48), "║ Do you REALLY want to ERASE the Vendor File? ║");
  EXPECT_EQ(ColoursAt(*box, 13, 22), std::make_pair(7, 1));
  EXPECT_EQ(ColoursAt(*box, 1, 1), std::make_pair(4, 7));

  const std::optional<ScreenModel> erased = PauseShowing("Vendor File Erased");
  ASSERT_TRUE(erased.has_value());
  EXPECT_TRUE(ShowsCentred(*erased, 24, "Vendor File Erased"));
  // The error tone and three short beeps, the warning, then the pause and the error tone.
  EXPECT_EQ(CountOf("tone 200 10"), 3 + 2);
  EXPECT_EQ(CountOf("tone 1200 2"), 1);
  EXPECT_EQ(EventsFromWhenShown(24, CentredColumn("Vendor File Erased"), "Vendor File Erased"),
            (std::vector<std::string>{"pause 2000", "tone 200 10", "tone 100 20", "pause 2000"}));
  EXPECT_TRUE(ShowsProgramMenu(Waits().back()));
}

TEST_F(EraseTest, AnythingButTheWordYesAndTwoYesKeysLeavesTheFile) {
  struct Case {
    const char* keys;  // after the menu items
  };
  const Case cases[] = {{"N"}, {"YY\r"}, {"Yye\r"}, {"Yyes please\r"}, {"YYES\rN"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig();
    session.Write(vendors);
    session.machine.directory.WriteFile("vend.dtb", "");
    session.Type(kToErase + c.keys + kLeaveProgram);
    ASSERT_TRUE(session.Run());
    EXPECT_EQ(session.Bytes("VEND.DAT"), PackedRecords(vendors));
    EXPECT_TRUE(ShowsProgramMenu(session.Waits().back()));
  }
}

// The copy that fails is reported; VEND.DAT keeps its records and stays in use.
TEST_F(EraseTest, ACopyThatFailsIsReportedAndTheFileKept) {
  struct Case {
    const char* name;
    std::optional<ErrorCode> failure;  // else the template is missing
    std::string message;
  };
  const Case cases[] = {
      {"no template", std::nullopt, "Vend.dat NOT replaced: error 53 - file kept as it was"},
      {"disk full", ErrorCode::DiskFull, "Vend.dat NOT replaced: error 61 - file kept as it was"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig();
    session.Write(vendors);
    if (c.failure) {
      session.machine.directory.WriteFile("vend.dtb", "");
      session.machine.files.ProtectFile("VEND.DAT", *c.failure);
    }
    // Erase, then the edit function still finds the second vendor.
    session.Type(kToErase + "Yyes\rY" + " " + kEditItem + "F2\rE" + kLeaveProgram);
    ASSERT_TRUE(session.Run());

    EXPECT_EQ(session.Bytes("VEND.DAT"), PackedRecords(vendors));
    EXPECT_FALSE(session.PauseShowing("Vendor File Erased").has_value());
    const std::optional<ScreenModel> reported = session.WaitShowing("NOT replaced");
    ASSERT_TRUE(reported.has_value());
    EXPECT_TRUE(ShowsCentred(*reported, 12, c.message));
    EXPECT_TRUE(ShowsCentred(*reported, 24, "Vendor File NOT Erased; press any key -->"));
    EXPECT_EQ(WaitsTitled(session, "VENDOR FILE DATA DISPLAY").size(), 1u);
  }
}

// The clock of the tests is 03-15-1990 14:05:09.
constexpr const char* kVendorBackup = "backups/1990-03-15_140509_erase-vendor-file";

TEST_F(EraseTest, TheVendorsAreBackedUpBeforeTheFileIsErased) {
  EraseWith("yes");
  ASSERT_TRUE(Run());
  EXPECT_EQ(VendorBytes(), "");
  EXPECT_EQ(Bytes(std::string(kVendorBackup) + "/VEND.DAT"), PackedRecords(vendors));
}

// A backup that cannot be made (a full disk, here when its folder is put in place) erases
// nothing and says why; the file stays in use.
TEST_F(EraseTest, ABackupThatCannotBeMadeErasesNothing) {
  machine.files.ProtectFile(kVendorBackup, ErrorCode::DiskFull);
  Type(kToErase + "Yyes\rY" + " " + kEditItem + "F2\rE" + kLeaveProgram);
  ASSERT_TRUE(Run());

  EXPECT_EQ(VendorBytes(), PackedRecords(vendors));
  EXPECT_FALSE(PauseShowing("Vendor File Erased").has_value());
  const std::optional<ScreenModel> reported = WaitShowing("No backup made");
  ASSERT_TRUE(reported.has_value());
  EXPECT_TRUE(ShowsCentred(*reported, 12, "No backup made: error 61 - nothing erased"));
  EXPECT_TRUE(ShowsCentred(*reported, 24, "Vendor File NOT Erased; press any key -->"));
  EXPECT_FALSE(machine.directory.Exists(kVendorBackup)) << "a half-made backup stayed";
  EXPECT_EQ(WaitsTitled(*this, "VENDOR FILE DATA DISPLAY").size(), 1u);
}

// After an erase the file stays closed and empty to every function, until Add reopens it.
TEST_F(EraseTest, AfterAnEraseEveryFunctionSeesAnEmptyFileUntilAnAdd) {
  WriteConfig();
  Type(kToErase + "YYES\rY");
  Type(std::string(kEditItem) + kListItem + kPackItem + "1");
  // Add: the first new vendor is FILE# 1, and the edit function finds it.
  Type(std::string(kAddEraseItem) + "1V0044\r\r\r\r\r\r\r\r\rE3");
  Type(std::string(kEditItem) + "V44\rE" + kLeaveProgram);
  ASSERT_TRUE(Run());

  EXPECT_TRUE(PauseShowing("The Vendor File is Empty!").has_value());
  EXPECT_TRUE(PauseShowing("The Vendor File is Empty!!").has_value());
  EXPECT_TRUE(PauseShowing("No Data In Vendor File!").has_value());
  const std::optional<ScreenModel> added = WaitShowingAt(3, 65, "FILE#  1 ");
  EXPECT_TRUE(added.has_value());
  const std::vector<VendorRecord> stored = ReadVendors();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].vendorNumber, "V0044");
  const std::vector<ScreenModel> displays = WaitsTitled(*this, "VENDOR FILE DATA DISPLAY");
  ASSERT_EQ(displays.size(), 2u);
  EXPECT_EQ(TextAt(displays[1], 5, 3, 11), "FILE#:   1 ");
}

// A power loss anywhere in an erase leaves, once the next start has tidied up, a whole backup
// of the vendors or none, and never the file erased without its backup.
TEST_F(EraseTest, EveryCrashLeavesAWholeBackupOrNone) {
  const SessionMaker make = [] {
    auto session = std::make_unique<ProgramSession>("vendfile", RunVendFile);
    session->WriteConfig();
    session->Write(std::vector<VendorRecord>{FilledVendor(1), FilledVendor(2)});
    session->machine.directory.WriteFile("vend.dtb", "");
    session->Type(kToErase + "Yyes\rY" + kLeaveProgram);
    return session;
  };
  const std::map<std::string, std::string> kept = {{"VEND.DAT", VendorBytes()}};
  CrashAtEveryOperation(make, [&kept](ProgramSession& crashed, long k) {
    ExpectWholeBackupOrNone(crashed, k, kept);
  });
}

}  // namespace
}  // namespace duebook
