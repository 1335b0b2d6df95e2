/*
 * Runs the vendor file program on scripted keys and checks what its edit function shows, sounds
 * and leaves in VEND.DAT. A test puts its records in place, types the keys of the whole run ahead,
 * from kEditItem on, and only then calls Run; the checks look back over the recorded waits, pauses
 * and tones. The keys must therefore match the questions one for one, since a surplus or missing
 * key shifts every later answer. Tests that try several answers build a ProgramSession for each,
 * so no file or key carries over.
 */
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

// The change screen's nine lines typed, by their place in screen order (0 the vendor number,
// 1 the account number, 2 the name, ...); a line not named is kept with Enter.
std::string ChangeKeys(const std::map<int, std::string>& typed) {
  std::string keys = "C";
  for (int i = 0; i < 9; ++i) {
    const auto line = typed.find(i);
    keys += (line == typed.end() ? "" : line->second) + "\r";
  }
  return keys;
}

// Into the edit function, a vendor chosen by code, then the further keys.
std::string EditKeys(const std::string& code, const std::string& further) {
  // Only the code gets its Return here. Further keys that answer a line prompt bring their own, as
  // "Q\r" does, while single-key choices such as "E" need none.
  return std::string(kEditItem) + code + "\r" + further;
}

// Tests recognise a vendor display by this title, centred on row 3, and count displays with it.
constexpr std::string_view kDisplayTitle = "VENDOR FILE DATA DISPLAY";

TEST_F(VendFileTest, AVendorNumberInAnyFormFindsTheVendorQuietly) {
  // The forms differ in case, leading zeros and trailing blanks, yet all must reach V0012.
  for (const char* code : {"v12", "V12", "V0012", "v0012  "}) {
    SCOPED_TRACE(code);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig("YES");
    const std::vector<VendorRecord> vendors = {FilledVendor(5), FilledVendor(12)};
    session.Write(vendors);
    session.Type(EditKeys(code, "E") + kLeaveProgram);
    ASSERT_TRUE(session.Run());

    // The lookup asks nothing: the next wait is the vendor display with its choices.
    const ScreenModel& afterAnswer = session.Waits().at(2 + std::string(code).size());
    // Each key has its own wait. For "v12", wait 0 is the menu, 1 to 3 take the characters, 4
    // takes the Return and 5 is the display, so a question in between would put another screen
    // here.
    ASSERT_TRUE(ShowsCentred(afterAnswer, 3, kDisplayTitle));
    const ScreenModel& shown = afterAnswer;
    // FILE# is the record's place in the file, not its vendor number: V0012 is stored second,
    // after V0005.
    EXPECT_EQ(TextAt(shown, 5, 3, 11), "FILE#:   2 ");
    EXPECT_EQ(TextAt(shown, 11, 12, 30), vendors[1].vendorName);
    EXPECT_TRUE(ShowsCentred(shown, 24, "Select: <C>hange Data; <D>elete Record; <E>xit/Save ->"));
    EXPECT_EQ(ColoursAt(shown, 3, 30), std::make_pair(4, 7));
    EXPECT_TRUE(ShowsProgramMenu(session.Waits().back()));
    EXPECT_EQ(session.Bytes("VEND.DAT"), PackedRecords(vendors));
  }
}

TEST_F(VendFileTest, TheEditScreenAsksForAVendorAndQLeavesIt) {
  WriteConfig("YES");
  WriteVendors(2);
  Type(std::string(kEditItem) + "q\r" + kLeaveProgram);
  ASSERT_TRUE(Run());

  const ScreenModel& prompt = Waits().at(1);
  EXPECT_TRUE(ShowsCentred(prompt, 3, "EDIT VENDOR FILE"));
  EXPECT_EQ(TextAt(prompt, 24, 3, 51), kEditPrompt);
  // The prompt fills 51 columns from column 3, that is 3 to 53, so the answer starts at 54.
  EXPECT_EQ(prompt.CursorColumn(), 54);
  EXPECT_EQ(ColoursAt(prompt, 3, 2), std::make_pair(4, 7));
  EXPECT_EQ(EditPromptsAsked(*this), 1);
  EXPECT_TRUE(ShowsProgramMenu(Waits().back()));
}

TEST_F(VendFileTest, AFileNumberAboveTheHighestIsRefusedWithTheCount) {
  WriteConfig("NO ", "YES");
  const std::vector<VendorRecord> vendors = WriteVendors(2);
  Type(EditKeys("F3", "Q\r") + kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> refused = PauseShowing("Highest File#: ");
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(ShowsCentred(*refused, 12, "Highest File#:  2 "));
  // The events are compared whole and in order from the moment the message appears, so one pause
  // or tone more or less fails the test.
  EXPECT_EQ(EventsFromWhenShown(12, 31, "Highest File#:  2 "),
            (std::vector<std::string>{"pause 2000", "tone 200 10", "tone 100 20", "pause 2000",
                                      "pause 2000"}));
  // Asked again on a fresh edit screen.
  EXPECT_EQ(EditPromptsAsked(*this), 2);
  EXPECT_EQ(VendorBytes(), PackedRecords(vendors));
}

// Record numbers start at 1: nothing below it is read, whatever follows the F.
TEST_F(VendFileTest, AFileNumberBelowOneIsRefusedAndAskedAgain) {
  // "F" and "Fx" hold no number and "F.5" lies under 1, yet each is refused as too low and not as
  // an incorrect key: the F alone settles that a file number is meant.
  for (const char* code : {"F", "f0", "F-1", "F.5", "Fx"}) {
    SCOPED_TRACE(code);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig();
    session.Write(std::vector<VendorRecord>{FilledVendor(1), FilledVendor(2)});
    session.Type(EditKeys(code, "Q\r") + kLeaveProgram);
    ASSERT_TRUE(session.Run());

    const std::optional<ScreenModel> refused = session.PauseShowing("Lowest File#: ");
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(ShowsCentred(*refused, 12, "Lowest File#:  1 "));
    EXPECT_EQ(EditPromptsAsked(session), 2);
    EXPECT_TRUE(WaitsTitled(session, kDisplayTitle).empty());
  }
}

TEST_F(VendFileTest, AFileNumberChoosesItsRecord) {
  const std::vector<VendorRecord> vendors = WriteVendors(3);
  Type(EditKeys("F2", "E") + kLeaveProgram);
  ASSERT_TRUE(Run());
  const std::vector<ScreenModel> shown = WaitsTitled(*this, kDisplayTitle);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(TextAt(shown[0], 5, 3, 11), "FILE#:   2 ");
  EXPECT_EQ(TextAt(shown[0], 9, 12, 5), "V0002");
}

TEST_F(VendFileTest, AVendorNumberNotInTheFileIsReportedAndAskedAgain) {
  WriteConfig("NO ", "YES");
  WriteVendors(2);
  Type(EditKeys("V77", "Q\r") + kLeaveProgram);
  ASSERT_TRUE(Run());
  // One pause fewer than after a file number above the highest.
  EXPECT_EQ(EventsFromWhenShown(12, CentredColumn("Specified Vendor Data Not Found"),
                                "Specified Vendor Data Not Found"),
            (std::vector<std::string>{"pause 2000", "tone 200 10", "tone 100 20", "pause 2000"}));
  EXPECT_EQ(EditPromptsAsked(*this), 2);
}

TEST_F(VendFileTest, AnyOtherAnswerIsAnIncorrectKeyEntry) {
  // Digits without a letter are refused too, because the letter tells a vendor number from a file
  // number.
  for (const char* answer : {"", "X12", "12"}) {
    SCOPED_TRACE(answer);
    ProgramSession session("vendfile", RunVendFile);
    session.WriteConfig();
    session.Write(std::vector<VendorRecord>{FilledVendor(1)});
    // Unlike a refused number, this answer leads back to the program's menu, so the leaving keys
    // follow with no "Q\r" before them.
    session.Type(EditKeys(answer, kLeaveProgram));
    ASSERT_TRUE(session.Run());
    const std::optional<ScreenModel> notice = session.PauseShowing("Incorrect Key Entry");
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(TextAt(*notice, 12, 20, 19), "Incorrect Key Entry");
    EXPECT_TRUE(ShowsProgramMenu(session.Waits().back()));
  }
}

TEST_F(VendFileTest, AnEmptyFileIsReportedWithoutAPrompt) {
  WriteConfig("NO ", "YES");
  Type(std::string(kEditItem) + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(EventsFromWhenShown(12, CentredColumn("The Vendor File is Empty!"),
                                "The Vendor File is Empty!"),
            (std::vector<std::string>{"tone 200 10", "tone 100 20", "pause 2000", "pause 2000"}));
  // One wait is the menu before the choice and the other the menu after it, which leaves no room
  // for a prompt. The assertion also guards the index below.
  ASSERT_EQ(Waits().size(), 2u);
  EXPECT_TRUE(ShowsProgramMenu(Waits()[1]));
}

TEST_F(VendFileTest, TheChangeScreenShowsEachFieldBesideItsArrow) {
  const std::vector<VendorRecord> vendors = WriteVendors(1);
  // Eight Returns for nine lines: the keys run out at the last line, so Run returns false and the
  // final wait holds the finished screen.
  Type(EditKeys("F1", "C") + std::string(8, '\r'));
  EXPECT_FALSE(Run());

  // At the last line, every line above it drawn.
  const ScreenModel& change = Waits().back();
  EXPECT_TRUE(ShowsCentred(change, 3, "EDIT VENDOR FILE ENTRY"));
  EXPECT_EQ(TextAt(change, 24, 3, 52), "Enter new data or press RETURN to leave entry intact");
  EXPECT_EQ(Trimmed(TextAt(change, 5, 3, 60)),
            Placed({{1, "FIELD"}, {15, "EXISTING DATA"}, {50, "NEW DATA"}}));
  EXPECT_EQ(TextAt(change, 6, 3, 43), Placed({{1, "Vend#:"}, {10, "V0001"}, {40, "--->"}}));
  EXPECT_EQ(TextAt(change, 7, 3, 43),
            Placed({{1, "Acct#:"}, {10, vendors[0].accountNumber}, {40, "--->"}}));
  EXPECT_EQ(TextAt(change, 14, 3, 43),
            Placed({{1, "Tel#:"}, {10, vendors[0].telephone}, {40, "--->"}}));
  // The nine lines start on row 6, so the last is on row 6 + 8 = 14.
  EXPECT_EQ(change.CursorRow(), 14);
  // Places count from screen column 3, so the arrow at place 40 covers columns 42 to 45 and typing
  // starts at 46.
  EXPECT_EQ(change.CursorColumn(), 46);
}

TEST_F(VendFileTest, ExitRightAfterChoosingWritesNothing) {
  const std::vector<VendorRecord> vendors = WriteVendors(2);
  const std::string before = VendorBytes();
  // With nothing changed, E returns to the program's menu. After a saved change or a deletion the
  // edit prompt comes back instead, and those tests need "Q\r" before leaving.
  Type(EditKeys("F2", "E") + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(VendorBytes(), before);
  EXPECT_TRUE(ShowsProgramMenu(Waits().back()));
  // Equal bytes alone would also fit a record rewritten with the same values; the missing notice
  // rules out a reported update.
  EXPECT_FALSE(PauseShowing("Vendor Datafile Updated").has_value());
}

// Only the changed fields differ, each cut to its width; the next vendor is asked for.
TEST_F(VendFileTest, ExitAfterAChangeWritesTheRecordAndAsksForTheNextVendor) {
  const std::vector<VendorRecord> vendors = WriteVendors(3);
  const std::string longName(35, 'N');
  // The second of three vendors is changed, so a write at a wrong offset or of a wrong length
  // would damage a neighbour and show in the byte comparison.
  Type(EditKeys("F2", ChangeKeys({{2, longName}, {5, "Shelbyville"}}) + "E") + "Q\r" +
       kLeaveProgram);
  ASSERT_TRUE(Run());

  VendorRecord changed = vendors[1];
  changed.vendorName = longName.substr(0, 30);
  changed.city = "Shelbyville";
  EXPECT_EQ(VendorBytes(), vendors[0].Pack() + changed.Pack() + vendors[2].Pack());

  // The display shows the new values before they are written.
  const std::vector<ScreenModel> displays = WaitsTitled(*this, kDisplayTitle);
  // One display comes before the change and one after it.
  ASSERT_EQ(displays.size(), 2u);
  // Reading 31 columns for a name of 30 shows that the 31st N was dropped and not drawn.
  EXPECT_EQ(TextAt(displays[1], 11, 12, 31), std::string(30, 'N') + " ");
  EXPECT_EQ(TextAt(displays[1], 14, 12, 11), "Shelbyville");
  const std::optional<ScreenModel> written = PauseShowing("Vendor Datafile Updated");
  ASSERT_TRUE(written.has_value());
  EXPECT_TRUE(ShowsCentred(*written, 24, "Vendor Datafile Updated"));
  EXPECT_EQ(EditPromptsAsked(*this), 2);
}

TEST_F(VendFileTest, AChangedVendorNumberIsStoredWithoutACheck) {
  const std::vector<VendorRecord> vendors = WriteVendors(2);
  // V0002 already belongs to the second vendor, so the file ends with two records of the same
  // number.
  Type(EditKeys("F1", ChangeKeys({{0, "V0002"}}) + "E") + "Q\r" + kLeaveProgram);
  ASSERT_TRUE(Run());
  const std::vector<VendorRecord> stored = ReadVendors();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].vendorNumber, "V0002");
  EXPECT_EQ(stored[1].Pack(), vendors[1].Pack());
}

TEST_F(VendFileTest, ADeletionMarksTheNameAndKeepsTheOtherFields) {
  WriteConfig("YES");
  const std::vector<VendorRecord> vendors = WriteVendors(2);
  Type(EditKeys("V1", "DY") + "Q\r" + kLeaveProgram);
  ASSERT_TRUE(Run());

  VendorRecord deleted = vendors[0];
  // The mark is the name itself, filled out to the field's 30 characters. The record keeps its
  // place, so the FILE# of the vendors after it does not shift.
  deleted.vendorName = FitField("DELETED", 30);
  EXPECT_EQ(VendorBytes(), deleted.Pack() + vendors[1].Pack());
  const std::optional<ScreenModel> asked = WaitShowing("Confirm Record Deletion");
  ASSERT_TRUE(asked.has_value());
  EXPECT_TRUE(ShowsCentred(*asked, 24, "Confirm Record Deletion: <Y>es; <N>o ->"));
  const std::optional<ScreenModel> marked = PauseShowing("Record Marked for Deletion");
  ASSERT_TRUE(marked.has_value());
  EXPECT_TRUE(ShowsCentred(*marked, 24, "Record Marked for Deletion"));
  EXPECT_EQ(EditPromptsAsked(*this), 2);
}

TEST_F(VendFileTest, ADeletionNotConfirmedGoesBackToTheDisplay) {
  const std::vector<VendorRecord> vendors = WriteVendors(1);
  const std::string before = VendorBytes();
  // The x is neither Y nor N, so the question must go on waiting until N answers it; E then leaves
  // the display.
  Type(EditKeys("F1", "DxN") + "E" + kLeaveProgram);
  ASSERT_TRUE(Run());
  EXPECT_EQ(VendorBytes(), before);
  const std::optional<ScreenModel> kept = PauseShowing("Record NOT Deleted");
  ASSERT_TRUE(kept.has_value());
  EXPECT_TRUE(ShowsCentred(*kept, 24, "Record NOT Deleted"));
  // The display again, then the program's menu: nothing was changed.
  EXPECT_TRUE(ShowsCentred(Waits().at(Waits().size() - 2), 3, kDisplayTitle));
  EXPECT_TRUE(ShowsProgramMenu(Waits().back()));
}

// The whole record is written with the deletion mark, so the changes before it are kept.
TEST_F(VendFileTest, ADeletionSavesTheChangesMadeBeforeIt) {
  const std::vector<VendorRecord> vendors = WriteVendors(1);
  // D is pressed at the display that follows the change, with no E in between, so the new city has
  // not been written yet when the deletion is confirmed.
  Type(EditKeys("F1", ChangeKeys({{5, "Ogdenville"}}) + "DY") + "Q\r" + kLeaveProgram);
  ASSERT_TRUE(Run());
  VendorRecord expected = vendors[0];
  expected.vendorName = "DELETED";
  expected.city = "Ogdenville";
  EXPECT_EQ(VendorBytes(), expected.Pack());
}

TEST_F(VendFileTest, ADeletedVendorIsChosenAgainByEitherNumber) {
  VendorRecord deleted = FilledVendor(7);
  deleted.vendorName = "DELETED";
  // Vendor number 7 sits at place 2, so F2 and V7 name the same record by different numbers.
  Write(std::vector<VendorRecord>{FilledVendor(1), deleted});
  for (const char* code : {"F2", "V7"}) {
    // Each E without a change ends at the menu, so the next round can begin with the menu item
    // again.
    Type(EditKeys(code, "E"));
  }
  Type(kLeaveProgram);
  ASSERT_TRUE(Run());
  int shown = 0;
  for (const ScreenModel& screen : Waits()) {
    if (!ShowsCentred(screen, 3, kDisplayTitle)) continue;
    ++shown;
    EXPECT_EQ(TextAt(screen, 5, 3, 11), "FILE#:   2 ");
    EXPECT_EQ(TextAt(screen, 11, 12, 8), "DELETED ");
  }
  // Without this count the loop would also pass if no display had appeared.
  EXPECT_EQ(shown, 2);
}

// A power loss anywhere leaves the vendor as it was or as changed, and as changed once the
// screen has said the file is updated.
TEST(VendFileCrashTest, AChangedVendorIsWholeOldOrNewAndNewOnceReportedUpdated) {
  // Each call builds a new session with its own files and keys, so nothing from one crashed run
  // reaches the next.
  const SessionMaker make = [] {
    auto session = std::make_unique<ProgramSession>("vendfile", RunVendFile);
    session->WriteConfig();
    session->Write(std::vector<VendorRecord>{FilledVendor(1), FilledVendor(2)});
    session->Type(EditKeys("F2", ChangeKeys({{2, "RENAMED VENDOR"}}) + "E") + "Q\r" +
                  kLeaveProgram);
    return session;
  };
  ExpectEveryCrashLeavesNoneOrAllOfEachChange(
      make, {ChangeOf<VendorRecord>("Vendor Datafile Updated")});
}

}  // namespace
}  // namespace duebook
