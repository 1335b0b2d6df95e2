/*
 * Exercises the user options through typed keys: showing the configuration, changing it, refusing
 * over-long lines and saving. Each key string begins with 7 to open the options from the main
 * menu, and 2 then opens the change loop. Answers gather in a record in memory and reach
 * CONFIG.DAT only when the question about changing the configuration is answered N, so the tests
 * compare the stored file after that answer. The last test repeats a change with a crash at each
 * possible point.
 */
#include <algorithm>
#include <memory>

#include "datafiles/TextFields.h"
#include "mainmenu/MainMenuTestSupport.h"
#include "platform/PlatformError.h"
#include "toolkit/testing/CrashedSessions.h"

namespace duebook {
namespace {

// Reads the file itself, so it sees what the program has written and not answers still held in
// memory.
ConfigRecord StoredConfig(HeadlessPlatform& machine) {
  return ConfigRecord::Unpack(machine.directory.ReadFile("CONFIG.DAT"));
}

TEST_F(MainMenuTest, UserOptionsMenu) {
  machine.keyboard.Type("7");
  EXPECT_FALSE(Run());
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 3, 22, 36), "USER CONFIGURATION EDIT/DISPLAY MENU");
  // The number takes 4 columns and the label is padded to 34, which gives the highlighted width of
  // 38.
  EXPECT_EQ(TextAt(screen, 11, 19, 38), " 1  " + FitField("Display Current Configuration", 34));
  EXPECT_EQ(TextAt(screen, 13, 19, 38), " 3  ERASE Datafiles (Create new ones) ");
  EXPECT_EQ(TextAt(screen, 24, 23, 34), "Choose from one of the above items");
}

TEST_F(MainMenuTest, DisplayOfAnEmptyConfigurationIsMonochromeWithEmptyFields) {
  machine.keyboard.Type("71");
  EXPECT_FALSE(Run());
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 3, 27, 26), "Current User Configuration");
  // The label fills 18 columns and the empty setting still prints as 3 blanks, 21 in all. The
  // telephone row works the same way with 18 + 25 = 43.
  EXPECT_EQ(TextAt(screen, 10, 10, 21), "COLOR Enabled:       ");
  EXPECT_EQ(TextAt(screen, 18, 10, 43), "TELEPHONE NUMBER: " + std::string(25, ' '));
  EXPECT_EQ(TextAt(screen, 24, 25, 29), "Press any key to continue -->");
  EXPECT_EQ(ColoursAt(screen, 10, 10), std::make_pair(15, 0));
}

TEST_F(MainMenuTest, DisplayShowsTheFieldsAsStoredFromColumn28) {
  WriteConfig("YES", "NO ");
  machine.keyboard.Type("71");
  EXPECT_FALSE(Run());
  const ScreenModel& screen = machine.screen;
  // Labels are 18 wide and start at column 10, so the data starts at column 28. The four longer
  // fields are padded to 25: "Pat Payer" has 9 characters and gets 16 blanks.
  const struct {
    int row;
    std::string text;
  } rows[] = {
      {10, "COLOR Enabled:    YES"},
      {11, "SOUND Enabled:    NO "},
      {14, "ADDRESS LINE#1:   Pat Payer" + std::string(16, ' ')},
      {15, "ADDRESS LINE#2:   12 Elm Street" + std::string(12, ' ')},
      {16, "ADDRESS LINE#3:   Springfield" + std::string(14, ' ')},
      {18, "TELEPHONE NUMBER: 555-0100" + std::string(17, ' ')},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(TextAt(screen, row.row, 10, static_cast<int>(row.text.size())), row.text);
  }
  EXPECT_EQ(ColoursAt(screen, 10, 28), std::make_pair(4, 7));
  EXPECT_EQ(TextAt(screen, 4, 1, 1), "╠");
}

TEST_F(MainMenuTest, ChangingTheConfigurationWritesTheWholeRecordKeepingReservedBytes) {
  // The record as first stored is kept, so the expected result can be built by changing only the
  // fields that were answered.
  ConfigRecord before = WriteConfig("NO ", "YES");
  const std::string line25(25, 'L');
  machine.keyboard.Type("72");
  machine.keyboard.Type("x");                          // ignored: only Y or N
  machine.keyboard.Type("Y");                          // change
  machine.keyboard.Type("y");                          // colour yes
  machine.keyboard.Type("n");                          // sound no
  machine.keyboard.Type("Y");                          // lines
  machine.keyboard.Type(line25 + "\r");                // line 1 takes 25 characters
  machine.keyboard.Type(std::string(25, 'M') + "\r");  // line 2 does not
  // The leading blanks and the comma must be stored as typed, because the entry is taken as one
  // whole line.
  machine.keyboard.Type("  second, line\r");
  machine.keyboard.Type("\r");  // line 3 kept
  machine.keyboard.Type("555-0199\r");
  machine.keyboard.Type("N");  // no more changes: write
  EXPECT_FALSE(Run());

  ConfigRecord expected = before;
  expected.colourSetting = "YES";
  expected.soundSetting = "NO ";
  expected.addressLine1 = line25;
  expected.addressLine2 = FitField("  second, line", 25);
  expected.telephoneNumber = FitField("555-0199", 25);
  EXPECT_EQ(machine.directory.ReadFile("CONFIG.DAT"), expected.Pack());
  EXPECT_EQ(StoredConfig(machine).reserved, "RESERVED1234");

  const std::optional<ScreenModel> snapshot = ScreenAtEvent("pause 10000");
  ASSERT_TRUE(snapshot.has_value());
  // Before the message, a single blank is centred on the cleared row. It lands at (80 - 1) / 2 =
  // 39, so the message continues from column 40.
  EXPECT_EQ(TextAt(*snapshot, 24, 40, 33), "LINE TOO LONG!  Please try again!");
  EXPECT_EQ(TextAt(*snapshot, 24, 2, 38), std::string(38, ' '));
  EXPECT_EQ(CountOf("tone 1200 2"), 1);  // sounds although the setting changed to off
  EXPECT_EQ(CountOf("pause 10000"), 1);
  // Back at the options menu.
  EXPECT_EQ(TextAt(machine.screen, 3, 22, 36), "USER CONFIGURATION EDIT/DISPLAY MENU");
}

TEST_F(MainMenuTest, TwentyFiveCharactersAreTooLongForLinesTwoToFour) {
  for (int entry = 2; entry <= 4; ++entry) {
    MainMenuSession fresh;
    // The keys after 72 are Y to change, N for colour, N for sound and Y for the address lines.
    fresh.machine.keyboard.Type("72YNNY");
    for (int earlier = 1; earlier < entry; ++earlier) fresh.machine.keyboard.Type("\r");
    fresh.machine.keyboard.Type(std::string(25, 'x') + "\r");
    EXPECT_FALSE(fresh.Run());
    const auto& events = fresh.machine.events.Events();
    // The whole log is compared, so exactly one refusal took place and the skipped lines caused
    // none.
    EXPECT_EQ(events, (std::vector<std::string>{"tone 1200 2", "pause 10000"})) << entry;
    // Asked again on the same screen.
    EXPECT_EQ(TextAt(fresh.machine.screen, 24, 3, 13), "New data for ") << entry;
  }
}

TEST_F(MainMenuTest, EntryScreensShowTheirTitleAndHint) {
  // Three Enters pass the address lines, and the keys run out at the telephone entry.
  machine.keyboard.Type("72YNNY\r\r\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(machine.screen, 3, 26, 28), "Telephone Number Information");
  EXPECT_EQ(TextAt(machine.screen, 24, 3, 30), "New data for telephone number:");
  EXPECT_EQ(TextAt(machine.screen, 21, 22, 35), "Press ENTER (CR) only for no change");
}

TEST_F(MainMenuTest, EverySecondChangeDialogStartsFromTheStoredRecord) {
  WriteConfig("NO ", "NO ");
  machine.keyboard.Type("72");
  machine.keyboard.Type("YYYN");  // colour and sound on, lines unchanged: only in memory
  machine.keyboard.Type("Y");     // another pass: starts from the stored "NO " settings
  // The dialog reads the record from the file again, and nothing has been saved yet, so the first
  // pass is dropped. The final N stores the answers given here.
  machine.keyboard.Type("NYN");   // colour off, sound on
  machine.keyboard.Type("N");
  EXPECT_FALSE(Run());
  ConfigRecord stored = StoredConfig(machine);
  EXPECT_EQ(stored.colourSetting, "NO ");
  EXPECT_EQ(stored.soundSetting, "YES");
}

TEST_F(MainMenuTest, AnsweringNoToTheAddressQuestionKeepsAllFourLines) {
  ConfigRecord before = WriteConfig("NO ", "NO ");
  // The answers repeat the stored settings, and the last N still writes the record, so the file
  // must come out byte for byte the same.
  machine.keyboard.Type("72YNNNN");
  EXPECT_FALSE(Run());
  EXPECT_EQ(machine.directory.ReadFile("CONFIG.DAT"), before.Pack());
}

TEST_F(MainMenuTest, ColourAnswerRepaintsInTheNewSchemeBeforeTheSoundQuestion) {
  machine.keyboard.Type("72YY");
  EXPECT_FALSE(Run());
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 3, 29, 21), "CHANGE SOUND SETTINGS");
  EXPECT_EQ(TextAt(screen, 24, 26, 28), "Do you want SOUND? (y/n) -->");
  // The new scheme is set by a repaint before the screen is cleared for the sound question.
  // Without that order the clearing would still use the old colours, and rows outside the frame
  // and text would show them.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_TRUE(RowHasColours(screen, row, 1, 80, {4, 7})) << row;
  }
  EXPECT_EQ(TextAt(screen, 10, 28, 3), "YES");
}

TEST_F(MainMenuTest, ChangingAnEmptyConfigurationCreatesRecordOne) {
  machine.keyboard.Type("72YNYN");
  machine.keyboard.Type("N");
  EXPECT_FALSE(Run());
  ConfigRecord stored = StoredConfig(machine);
  // Two settings of 3, four lines of 25 and 12 reserved bytes make 6 + 100 + 12 = 118.
  EXPECT_EQ(machine.directory.ReadFile("CONFIG.DAT").size(), 118u);
  EXPECT_EQ(stored.colourSetting, "NO ");
  EXPECT_EQ(stored.soundSetting, "YES");
  EXPECT_EQ(stored.addressLine2, std::string(25, ' '));  // never written, stored as blanks
}

TEST_F(MainMenuTest, WriteProtectedConfigurationEndsInTheErrorTrapAfterTheLastAnswer) {
  WriteConfig("NO ", "NO ");
  machine.files.ProtectFile("CONFIG.DAT", ErrorCode::PermissionDenied);
  // N at the first question saves even an unchanged record, so the protection is met on writing
  // and not earlier, when the file is opened and read.
  machine.keyboard.Type("72N");
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(machine.screen, 1, 1, 46), "An error has occurred.  It is error number  70");
}

TEST_F(MainMenuTest, ReturnItemGoesBackToTheMainMenu) {
  machine.keyboard.Type("74");
  // The options menu has no item 9, so a completed quit proves that item 4 returned to the main
  // menu.
  machine.keyboard.Type("9y");
  EXPECT_TRUE(Run());
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"mainmenu"}));
}

// A power loss anywhere leaves CONFIG.DAT as it was or as changed, and as changed once the
// options menu is back.
TEST(UserOptionsCrashTest, TheChangedConfigurationIsWholeOldOrNewAndNewOnceTheMenuIsBack) {
  const SessionMaker make = [] {
    auto session = std::make_unique<MainMenuSession>();
    session->WriteConfig("NO ", "YES");
    // The answers turn colour on and sound off, the reverse of the stored settings, so the old and
    // new records differ in both fields.
    session->Type("72YynNN");
    return session;
  };
  // The options menu waits for a key once before the change and again after the save. Only the
  // second wait proves that the record was written, so a count of one is not enough.
  const auto menuBack = [](const ProgramSession& session) {
    const auto& waits = session.Waits();
    return std::count_if(waits.begin(), waits.end(), [](const ScreenModel& screen) {
             return TextAt(screen, 3, 22, 36) == "USER CONFIGURATION EDIT/DISPLAY MENU";
           }) >= 2;
  };
  // Until the menu is back, either whole record is acceptable after a crash; from then on only the
  // new one is.
  ExpectEveryCrashLeavesNoneOrAllOfEachChange(make, {ChangeOf<ConfigRecord>(menuBack)});
}

}  // namespace
}  // namespace duebook
