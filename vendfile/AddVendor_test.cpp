#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/TextFields.h"
#include "toolkit/testing/CrashedSessions.h"
#include "vendfile/VendFileTestSupport.h"

namespace duebook {
namespace {

// From the program's menu into the add function.
const std::string kToAdd = std::string(kAddEraseItem) + "1";
// From the add/erase menu back out of the program.
const std::string kOut = std::string("3") + kLeaveProgram;

// The eight lines after the vendor number, by their place (0 the account number ... 7 the
// telephone); a line not named is left empty.
std::string FieldKeys(const std::map<int, std::string>& typed = {}) {
  std::string keys;
  for (int i = 0; i < 8; ++i) {
    const auto line = typed.find(i);
    keys += (line == typed.end() ? "" : line->second) + "\r";
  }
  return keys;
}

// A new vendor typed whole and saved with E.
std::string AddKeys(const std::string& vendorNumber, const std::map<int, std::string>& typed = {}) {
  return kToAdd + vendorNumber + "\r" + FieldKeys(typed) + "E";
}

// How often the vendor number was asked: the waits for the first key of an answer.
int VendorNumberAsked(const ProgramSession& session) {
  int asked = 0;
  for (const ScreenModel& screen : session.Waits()) {
    asked += TextAt(screen, 10, 5, 16) == "Vendor# (Vnnnn):" && screen.CursorRow() == 10 &&
             screen.CursorColumn() == 28;
  }
  return asked;
}

TEST_F(VendFileTest, TheAddMenuAndTheNewVendorsScreen) {
  WriteConfig("YES");
  WriteVendors(2);
  Type(kToAdd);
  EXPECT_FALSE(Run());

  const std::vector<ScreenModel> menus = WaitsTitled(*this, "ADD TO VENDOR FILE");
  ASSERT_FALSE(menus.empty());
  const ScreenModel& menu = menus[0];
  EXPECT_TRUE(ShowsCentred(menu, 24, "Choose from one of the above items"));
  EXPECT_EQ(ColoursAt(menu, 3, 2), std::make_pair(4, 7));
  EXPECT_NE(menu.RowText(11).find(" 1  Add to Vendor File Data"), std::string::npos);
  EXPECT_NE(menu.RowText(12).find(" 2  Erase Vendor File"), std::string::npos);
  EXPECT_NE(menu.RowText(13).find(" 3  Exit to MAIN MENU"), std::string::npos);

  const ScreenModel& entry = Waits().back();
  EXPECT_TRUE(ShowsCentred(entry, 3, "ADD TO VENDOR FILE"));
  EXPECT_TRUE(ShowsCentred(entry, 24, "Enter the indicated data above"));
  EXPECT_EQ(TextAt(entry, 3, 65, 9), "FILE#  3 ");
  EXPECT_EQ(TextAt(entry, 10, 5, 23), "Vendor# (Vnnnn):    -->");
}

TEST_F(VendFileTest, ANewVendorIsAppendedAsTypedWithItsFieldsAtTheirRows) {
  const std::vector<VendorRecord> vendors = WriteVendors(1);
  Type(AddKeys("V0012", {{0, "ACCT-12"},
                         {1, "ACME SUPPLY CO"},
                         {2, "a"},
                         {3, "Suite 4"},
                         {4, "Springfield"},
                         {5, "IL"},
                         {6, "62701"},
                         {7, "555-0112"}}) +
       kOut);
  ASSERT_TRUE(Run());

  VendorRecord added = SampleVendor("V0012", "ACME SUPPLY CO", "ACCT-12");
  added.address1 = "Accounts Receivable Department";
  EXPECT_EQ(VendorBytes(), vendors[0].Pack() + added.Pack());

  const std::vector<ScreenModel> entry = WaitsTitled(*this, "ADD TO VENDOR FILE");
  const ScreenModel& typedIn = *std::find_if(entry.rbegin(), entry.rend(), [](const auto& s) {
    return TextAt(s, 18, 5, 12) == "Vendor Tel#:";
  });
  EXPECT_EQ(TextAt(typedIn, 10, 5, 14), "Vendor#: V0012");
  EXPECT_EQ(TextAt(typedIn, 11, 5, 30), Placed({{1, "Account# w/vendor:"}, {21, "-->ACCT-12"}}));
  EXPECT_EQ(TextAt(typedIn, 13, 5, 55),
            Placed({{1, "Addr Line#1:"}, {21, "-->a"}, {26, "Accounts Receivable Department"}}));
  EXPECT_EQ(TextAt(typedIn, 17, 5, 9), "Zip Code:");

  // The new vendor is shown with its record number before it is saved.
  const std::vector<ScreenModel> displays = WaitsTitled(*this, "VENDOR FILE DATA DISPLAY");
  ASSERT_EQ(displays.size(), 1u);
  EXPECT_EQ(TextAt(displays[0], 5, 3, 11), "FILE#:   2 ");
  EXPECT_TRUE(PauseShowing("Vendor Datafile Updated").has_value());
  EXPECT_TRUE(ShowsProgramMenu(Waits().back()));
}

// The number's value is that of its last four characters; it is stored as typed.
TEST_F(VendFileTest, TheVendorNumberIsStoredAsTypedAndJudgedByItsLastFourCharacters) {
  struct Case {
    std::string typed;
    int asked;  // times the number was asked
  };
  const Case cases[] = {
      {"V0012", 1},         {"12345", 1}, {"V12\rV0012", 2},  // "V12" is worth 0
      {"\rV0012", 2},                                         // so is nothing
      {"V00123\r12345", 2},                                   // more than five characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig();
    session.Type(AddKeys(c.typed) + kOut);
    ASSERT_TRUE(session.Run());
    const std::vector<VendorRecord> stored = session.ReadVendors();
    ASSERT_EQ(stored.size(), 1u);
    const std::string last =
        c.typed.substr(c.typed.rfind('\r') == std::string::npos ? 0 : c.typed.rfind('\r') + 1);
    EXPECT_EQ(stored[0].vendorNumber, last);
    EXPECT_EQ(VendorNumberAsked(session), c.asked);
  }
}

TEST_F(VendFileTest, ATooLongVendorNumberRedrawsTheScreenAndAZeroOneOnlyClearsIt) {
  Type(kToAdd + "V00123\r");
  EXPECT_FALSE(Run());
  const ScreenModel& redrawn = Waits().back();
  EXPECT_TRUE(ShowsCentred(redrawn, 3, "ADD TO VENDOR FILE"));
  EXPECT_TRUE(ShowsCentred(redrawn, 24, "Enter the indicated data above"));
  EXPECT_EQ(TextAt(redrawn, 10, 28, 6), "      ");

  ProgramSession zero("vendfile", RunVendFile);
  zero.WriteConfig();
  zero.Type(kToAdd + "V12\r");
  EXPECT_FALSE(zero.Run());
  const ScreenModel& cleared = zero.Waits().back();
  EXPECT_EQ(TextAt(cleared, 2, 1, 80), std::string(80, ' '));
  EXPECT_EQ(TextAt(cleared, 10, 5, 23), "Vendor# (Vnnnn):    -->");
}

TEST_F(VendFileTest, AnEntryLongerThanItsFieldIsRefusedOnItsRowAndAskedAgain) {
  WriteConfig("NO ", "YES");
  const std::string name31(31, 'n');
  const std::string name30(30, 'm');
  Type(kToAdd + "V0012\r\r" + name31 + "\r" + name30 + "\r" + FieldKeys().substr(2) + "E" + kOut);
  ASSERT_TRUE(Run());

  const std::vector<VendorRecord> stored = ReadVendors();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].vendorName, name30);
  const std::optional<ScreenModel> refused = PauseShowing("Re-enter the data....");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(TextAt(*refused, 24, 50, 21), "Re-enter the data....");
  EXPECT_EQ(TextAt(*refused, 12, 5, 23), "Vendor Name:        -->");
  EXPECT_EQ(TextAt(*refused, 12, 28, 31), std::string(31, ' '));
  // The short beep and the pause, then only the pause of the save.
  EXPECT_EQ(EventsFromWhenShown(24, 50, "Re-enter the data...."),
            (std::vector<std::string>{"tone 200 10", "pause 2000", "pause 2000"}));
  // Asked again on row 12, with the hint.
  const std::optional<ScreenModel> again = WaitShowingAt(24, 50, "Enter '^' to back up");
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->CursorRow(), 12);
  EXPECT_EQ(again->CursorColumn(), 28);
}

TEST_F(VendFileTest, EveryFieldIsCheckedAgainstItsOwnWidth) {
  // One character too many for each of the eight fields, then one that fits.
  const std::size_t widths[] = {30, 30, 30, 30, 22, 2, 10, 21};
  std::string keys = kToAdd + "V0012\r";
  for (std::size_t width : widths) {
    keys += std::string(width + 1, 'x') + "\r" + std::string(width, 'y') + "\r";
  }
  Type(keys + "E" + kOut);
  ASSERT_TRUE(Run());
  const std::vector<VendorRecord> stored = ReadVendors();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Pack(), "V0012" + std::string(175, 'y'));
  EXPECT_EQ(CountOf("pause 2000"), 8 + 1);
}

TEST_F(VendFileTest, ANumberAlreadyInTheFileIsRefusedAndNothingWritten) {
  struct Case {
    const char* name;
    std::string before;  // keys that run first
    std::string answer;  // to the confirmation of the match, where it is asked
  };
  const Case cases[] = {
      {"shown and confirmed", "", "Y"},
      {"shown and rejected", "", "N"},
      {"quiet after the edit function", std::string(kEditItem) + "Q\r", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig("NO ", "YES");
    VendorRecord deleted = FilledVendor(12);
    deleted.vendorName = "DELETED";
    session.Write(std::vector<VendorRecord>{FilledVendor(1), deleted});
    const std::string before = session.Bytes("VEND.DAT");
    session.Type(c.before + kToAdd + "x0012\r" + c.answer + kLeaveProgram);
    ASSERT_TRUE(session.Run());

    EXPECT_EQ(session.Bytes("VEND.DAT"), before);
    EXPECT_EQ(WaitsTitled(session, "VENDOR FILE DATA DISPLAY").size(), c.answer.empty() ? 0u : 1u);
    const std::optional<ScreenModel> refused = session.PauseShowing("This Vendor File Already");
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(ShowsCentred(*refused, 24, "This Vendor File Already Exists!"));
    EXPECT_TRUE(ShowsCentred(*refused, 3, "ADD TO VENDOR FILE"));
    // Straight back to the program's menu.
    EXPECT_TRUE(ShowsProgramMenu(session.Waits().back()));
  }
}

// Whatever is chosen on the display, the new vendor goes to the end of the file, and the
// add/erase menu follows.
TEST_F(VendFileTest, TheNewVendorIsWrittenAsTheNextRecordWhateverIsChosen) {
  struct Case {
    const char* choice;
    std::string name;
  };
  const Case cases[] = {
      {"E", "NEW VENDOR"},
      {"DY", "DELETED"},
      {"DNE", "NEW VENDOR"},
      {"C\r\rCHANGED\r\r\r\r\r\r\rE", "CHANGED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig();
    const std::vector<VendorRecord> vendors = {FilledVendor(1), FilledVendor(2)};
    session.Write(vendors);
    session.Type(kToAdd + "V0009\r\rNEW VENDOR\r" + FieldKeys().substr(2) + c.choice + kOut);
    ASSERT_TRUE(session.Run());
    const std::string bytes = session.Bytes("VEND.DAT");
    ASSERT_EQ(bytes.size(), 3 * VendorRecord::kLength);
    EXPECT_EQ(bytes.substr(0, 2 * VendorRecord::kLength), PackedRecords(vendors));
    EXPECT_EQ(session.ReadVendors()[2].vendorName, FitField(c.name, 30));
    EXPECT_EQ(WaitsTitled(session, "ADD TO VENDOR FILE").back().RowText(11).find("Add to"),
              WaitsTitled(session, "ADD TO VENDOR FILE").front().RowText(11).find("Add to"));
    EXPECT_EQ(session.CountOf("pause 2000"), c.choice[0] == 'D' ? 2 : 1);
  }
}

// After an add the edit function is as it was: E right after choosing writes nothing.
TEST_F(VendFileTest, TheAddStateEndsOnceTheNewVendorIsWritten) {
  Type(AddKeys("V0001") + "3" + kEditItem + "F1\rE" + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(CountOf("pause 2000"), 1);
  EXPECT_TRUE(ShowsProgramMenu(Waits().back()));
}

// A power loss anywhere takes a new vendor whole or not at all, and never once the screen has
// said the file is updated.
TEST(VendFileCrashTest, ANewVendorIsWholeOrAbsentAndThereOnceReportedUpdated) {
  const SessionMaker make = [] {
    auto session = std::make_unique<ProgramSession>("vendfile", RunVendFile);
    session->WriteConfig();
    session->Write(std::vector<VendorRecord>{FilledVendor(1)});
    session->Type(AddKeys("V0012", {{1, "ACME SUPPLY CO"}}) + kOut);
    return session;
  };
  ExpectEveryCrashLeavesNoneOrAllOfEachChange(
      make, {ChangeOf<VendorRecord>("Vendor Datafile Updated")});
}

}  // namespace
}  // namespace duebook
