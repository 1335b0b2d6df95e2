/*
 * Checks how VendorLookup finds a vendor by number, shows it, asks for confirmation and leaves its
 * state, under the settings of three programs. A LookupSession stands for one program run: it
 * fills the vendor file, and its Lookup method sets the target and typed code before calling
 * VendorLookup. The outcome is spread over the returned result and state's foundFlag, foundRecord
 * and vendor, so the tests check these together. State persists between lookups in a session, and
 * several tests set foundFlag beforehand to see what a lookup makes of it.
 */
#include "toolkit/VendorLookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/testing/SampleRecords.h"
#include "histfile/HistFilePresets.h"
#include "payadd/PayAddPresets.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"
#include "toolkit/ScreenText.h"
#include "vendfile/VendFilePresets.h"

namespace duebook {
namespace {

// The name picks the console's program settings and version the lookup preset; LookupSession uses
// both, so they have to belong to the same program.
struct LookupCaller {
  const char* name;
  const VendorLookupSettings* version;
};
const LookupCaller kVendfileCaller{"vendfile", &kVendfileLookup};
const LookupCaller kHistfileCaller{"histfile", &kHistfileLookup};
const LookupCaller kPayaddCaller{"payadd", &kPayaddLookup};

// One program run with VEND.DAT holding records, and its lookup state.
struct LookupSession {
  LookupSession(const LookupCaller& program, const std::vector<VendorRecord>& records)
      : console(machine.platform, ProgramSettingsFor(ProgramNamed(program.name).value())),
        state(*program.version) {
    for (const VendorRecord& record : records) vendors.Append(record);
  }

  // Number and text are separate inputs: the scan compares the number, so "V12" with target 12
  // finds V0012, while the typed text is what a rejected match puts back into vendor.vendorNumber.
  VendorLookupResult Lookup(double target, const std::string& typed) {
    state.targetNumber = target;
    state.typedCode = typed;
    return VendorLookup(console, vendors, true, state);
  }
  std::string Row(int row) const { return TextAt(machine.screen, row, 1, 80); }

  // Has to precede console and vendors, which are constructed from it. Members are initialised in
  // this order whatever the order of the constructor's list.
  HeadlessPlatform machine;
  Console console;
  VendorFile vendors{machine.files};
  VendorLookupState state;
};

// Record 2 and record 3 both have lookup number 12.
const std::vector<VendorRecord> kTwelves{
    NamedVendor("A0001", "First"), NamedVendor("V0012", "Second"), NamedVendor("X0012", "Third")};

// The text must not be longer than width, because the unsigned difference would wrap to a huge
// count.
std::string Padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

TEST(VendorLookupTest, LowerRecordOfTwoMatchesIsShownAndConfirmedInEveryVersion) {
  struct Case {
    LookupCaller program;
    int vendorRow;  // where the display shows the vendor number
  };
  // The payables entry display has no file number line, so its fields start three rows higher, at
  // 6 instead of 9.
  for (const Case& c :
       {Case{kVendfileCaller, 9}, Case{kHistfileCaller, 9}, Case{kPayaddCaller, 6}}) {
    SCOPED_TRACE(c.program.name);
    LookupSession session(c.program, kTwelves);
    session.machine.keyboard.Type("y");
    EXPECT_EQ(session.Lookup(12, "V12"), VendorLookupResult::kFound);
    EXPECT_EQ(session.state.foundFlag, FoundFlag::kFound);
    EXPECT_EQ(session.state.foundRecord, 2);
    EXPECT_EQ(session.state.vendor.vendorName, Padded("Second", 30));

    ASSERT_EQ(session.machine.keyboard.ScreensAtWaits().size(), 1u);
    const ScreenModel& asked = session.machine.keyboard.ScreensAtWaits()[0];
    EXPECT_EQ(TextAt(asked, 3, 28, 24), "VENDOR FILE DATA DISPLAY");
    EXPECT_EQ(TextAt(asked, c.vendorRow, 12, 5), "V0012");
    // The question is 30 characters long with its trailing space. With 23 blanks before and 24
    // after, it fills columns 2 to 78 and starts at column 25.
    EXPECT_EQ(TextAt(asked, 24, 2, 77),
              std::string(23, ' ') + "Correct Vendor File? (Y/N) -> " + std::string(24, ' '));
  }
}

TEST(VendorLookupTest, DeletedVendorIsFoundByItsNumber) {
  LookupSession session(kVendfileCaller,
                        {NamedVendor("V0012", "Acme"), NamedVendor("V0013", "DELETED")});
  // Skips the confirmation, so no key has to be scripted. The name "DELETED" marks the record as
  // deleted, yet the scan still matches it by number.
  session.state.quietLookup = true;
  EXPECT_EQ(session.Lookup(13, "V13"), VendorLookupResult::kFound);
  EXPECT_EQ(session.state.foundRecord, 2);
  EXPECT_TRUE(session.state.vendor.IsDeleted());
}

TEST(VendorLookupTest, QuietLookupReturnsAfterTheScanWithoutDisplayOrQuestion) {
  LookupSession session(kVendfileCaller, kTwelves);
  session.state.quietLookup = true;
  // No key is scripted: a question would end the test with ScriptExhausted.
  EXPECT_EQ(session.Lookup(12, "V12"), VendorLookupResult::kFound);
  EXPECT_EQ(session.state.foundRecord, 2);
  // Row 3 would carry the display's title if the record had been shown.
  EXPECT_EQ(session.Row(3), std::string(80, ' '));
  EXPECT_TRUE(session.machine.keyboard.ScreensAtWaits().empty());

  // A second lookup in the same session: the flag left at kFound by the first must not survive a
  // miss.
  EXPECT_EQ(session.Lookup(7, "V7"), VendorLookupResult::kNotFound);
  EXPECT_EQ(session.state.foundFlag, FoundFlag::kUnset);
  EXPECT_TRUE(session.machine.keyboard.ScreensAtWaits().empty());
}

TEST(VendorLookupTest, ScanMessagesStandWhereEachVersionPutsThem) {
  struct Case {
    LookupCaller program;
    int readingColumn;
    int comparingRow, comparingColumn;
  };
  // "Reading Vendor Data" has 19 characters: centred it starts at column 30.
  for (const Case& c : {Case{kVendfileCaller, 30, 24, 20}, Case{kHistfileCaller, 12, 24, 20},
                        Case{kPayaddCaller, 12, 14, 12}}) {
    SCOPED_TRACE(c.program.name);
    LookupSession session(c.program, kTwelves);
    session.state.quietLookup = true;
    session.Lookup(12, "V12");
    // Reads one column more on either side of the 19 characters, so the blanks around the message
    // are checked too. A quiet lookup is used because the display would otherwise be drawn after
    // the scan.
    EXPECT_EQ(TextAt(session.machine.screen, 12, c.readingColumn - 1, 21), " Reading Vendor Data ");
    // The last record compared was the match.
    EXPECT_EQ(TextAt(session.machine.screen, c.comparingRow, c.comparingColumn - 1, 25),
              " Comparing  12  -->  12  ");
  }
}

TEST(VendorLookupTest, NoMatchInEachVersion) {
  struct Case {
    LookupCaller program;
    FoundFlag flag;
    std::string vendorNumber;  // the text the current vendor is left with
    std::vector<std::string> events;
  };
  // After a miss the vendor file and history programs are left with the last record read, X0012.
  // The payables entry program gets the typed code back in lower case, V0099 as v0099, and pauses
  // for its notice.
  for (const Case& c : {Case{kVendfileCaller, FoundFlag::kUnset, "X0012", {}},
                        Case{kHistfileCaller, FoundFlag::kNoData, "X0012", {}},
                        Case{kPayaddCaller, FoundFlag::kNotFound, "v0099", {"pause 1000"}}}) {
    SCOPED_TRACE(c.program.name);
    LookupSession session(c.program, kTwelves);
    session.state.foundFlag = FoundFlag::kFound;  // from an earlier lookup
    EXPECT_EQ(session.Lookup(99, "V0099"), VendorLookupResult::kNotFound);
    EXPECT_EQ(session.state.foundFlag, c.flag);
    EXPECT_EQ(session.state.vendor.vendorNumber, c.vendorNumber);
    EXPECT_EQ(session.machine.events.Events(), c.events);
    EXPECT_TRUE(session.machine.keyboard.ScreensAtWaits().empty());
  }
}

TEST(VendorLookupTest, NoMatchNoticeOfThePayablesEntryProgram) {
  LookupSession session(kPayaddCaller, kTwelves);
  std::vector<std::string> screenAtPause;
  // The notice has to be captured while it is up, so the observer copies all 25 rows at the moment
  // the pause event is raised.
  session.machine.events.observer = [&](const std::string&) {
    for (int row = 1; row <= 25; ++row) screenAtPause.push_back(session.Row(row));
  };
  session.Lookup(99, "V0099");
  // Exactly 25 rows also means exactly one event, since a second would append another 25.
  ASSERT_EQ(screenAtPause.size(), 25u);
  for (int row = 1; row <= 25; ++row) {
    std::string expected(80, ' ');
    // 21 characters centred on row 12: column 29.
    if (row == 12) expected.replace(28, 21, "Vendor data not found");
    EXPECT_EQ(screenAtPause[static_cast<std::size_t>(row - 1)], expected) << "row " << row;
  }
}

TEST(VendorLookupTest, EmptyFileInEachVersion) {
  struct Case {
    LookupCaller program;
    std::string message;
    FoundFlag flag;
  };
  for (const Case& c :
       {Case{kVendfileCaller,
             "No vendor data in file; press RETURN to Continue: ", FoundFlag::kFound},
        Case{kHistfileCaller,
             "No vendor data in file; press RETURN to Continue: ", FoundFlag::kNoData},
        Case{kPayaddCaller,
             "No vendor data in file; press RETURN TO Continue: ", FoundFlag::kFound}}) {
    SCOPED_TRACE(c.program.name);
    LookupSession session(c.program, {});
    session.state.foundFlag = FoundFlag::kFound;
    // Fills columns 3 to 77 beforehand, to show that the message is padded to 75 characters and
    // leaves nothing of the old text behind it.
    WriteAt(session.console, 24, 3, std::string(75, 'x'));
    // The message names RETURN, but Escape ends the wait as well; a key that was refused would
    // cause a second wait.
    session.machine.keyboard.Press(keys::Escape);
    EXPECT_EQ(session.Lookup(12, "V12"), VendorLookupResult::kEmptyFile);
    // Only the history program changes the flag to kNoData. In the other two it still reads kFound
    // after an empty file, so kEmptyFile is what tells this outcome apart.
    EXPECT_EQ(session.state.foundFlag, c.flag);

    ASSERT_EQ(session.machine.keyboard.ScreensAtWaits().size(), 1u);
    const ScreenModel& asked = session.machine.keyboard.ScreensAtWaits()[0];
    EXPECT_EQ(TextAt(asked, 24, 1, 80), "  " + Padded(c.message, 75) + "   ");
    EXPECT_EQ(asked.RowText(12), std::string(80, ' '));
  }
}

TEST(VendorLookupTest, AnswersAtTheConfirmation) {
  struct Case {
    LookupCaller program;
    bool addVendorMode;
    std::string keys;
    VendorLookupResult result;
    FoundFlag flag;
    std::string vendorNumber;
  };
  using R = VendorLookupResult;
  // Keys other than Y and N, in either case, are passed over: "x\rY" takes three keys and ends as
  // a yes. In add-vendor mode a no still returns kFound with the record kept. Otherwise it gives
  // the program's own not-found flag and the typed code, V12, which payables entry turns into v12.
  for (const Case& c : {
           Case{kHistfileCaller, false, "x\rY", R::kFound, FoundFlag::kFound, "V0012"},
           Case{kHistfileCaller, false, "n", R::kNotFound, FoundFlag::kNoData, "V12"},
           Case{kHistfileCaller, true, "N", R::kFound, FoundFlag::kFound, "V0012"},
           Case{kVendfileCaller, true, "n", R::kFound, FoundFlag::kFound, "V0012"},
           Case{kVendfileCaller, false, "n", R::kNotFound, FoundFlag::kUnset, "V12"},
           Case{kPayaddCaller, false, "7n", R::kNotFound, FoundFlag::kNotFound, "v12"},
           Case{kPayaddCaller, true, "n", R::kFound, FoundFlag::kFound, "V0012"},
       }) {
    SCOPED_TRACE(std::string(c.program.name) + " " + c.keys);
    LookupSession session(c.program, kTwelves);
    session.state.addVendorMode = c.addVendorMode;
    session.machine.keyboard.Type(c.keys);
    EXPECT_EQ(session.Lookup(12, "V12"), c.result);
    // Proves that the keys before the answer were read and ignored, not left waiting.
    EXPECT_EQ(session.machine.keyboard.Remaining(), 0u);
    EXPECT_EQ(session.state.foundFlag, c.flag);
    EXPECT_EQ(session.state.vendor.vendorNumber, c.vendorNumber);
  }
}

TEST(VendorLookupTest, RejectedMatchOfTheHistoryProgramClearsOnlyTheMessageLine) {
  LookupSession session(kHistfileCaller, kTwelves);
  session.machine.keyboard.Type("n");
  session.Lookup(12, "V0012");
  EXPECT_EQ(TextAt(session.machine.screen, 24, 2, 77), std::string(77, ' '));
  // The vendor name is the third field from row 9, so row 11 still showing it means the display
  // was left standing.
  EXPECT_EQ(TextAt(session.machine.screen, 11, 12, 6), "Second");
  EXPECT_TRUE(session.machine.events.Events().empty());
}

}  // namespace
}  // namespace duebook
