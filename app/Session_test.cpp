#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/Programs.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "guide/ManualText.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"

namespace duebook {
namespace {

// Whole sessions on the programs as the binary registers them.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() { RegisterPrograms(machine.registry); }

  // The title on row 3 of a screen, without the blanks around it.
  static std::string TitleOf(const ScreenModel& screen) {
    std::string row = TextAt(screen, 3, 2, 77);
    std::size_t first = row.find_first_not_of(' ');
    std::size_t last = row.find_last_not_of(' ');
    return first == std::string::npos ? "" : row.substr(first, last - first + 1);
  }

  HeadlessPlatform machine;
};

// One payment cycle from the main menu: checks for the bills coded "P", the printed register
// that codes them "Z", and the consolidation that moves them to the history.
TEST_F(SessionTest, APaymentCycleFromChecksToHistory) {
  WriteRecords(
      machine.directory,
      std::vector<PayableRecord>{NumberedBill(1, "P"), NumberedBill(2, "N"), NumberedBill(3, "P")});
  machine.keyboard.Type("4");              // Print Checks/File Consolidation
  machine.keyboard.Type("1500\r\rPN\r");   // checks from 500, today, printer, no pauses
  machine.keyboard.Type("Y1000\r22\r\r");  // the register printed on a dot-matrix
  machine.keyboard.Type("51");             // consolidation
  machine.keyboard.Type("6");              // back to the main menu
  machine.keyboard.Type("9Y");
  machine.Run("mainmenu");

  EXPECT_EQ(machine.launcher.StartedPrograms(),
            (std::vector<std::string>{"mainmenu", "checkrun", "mainmenu"}));
  ASSERT_EQ(machine.devices.printerJobs.size(), 2u);
  EXPECT_NE(machine.devices.printerJobs[0].find("CHECK NO. \x1b"
                                                "F 501"),
            std::string::npos);
  EXPECT_NE(machine.devices.printerJobs[1].find("ENDING BALANCE: $   920.00"), std::string::npos);

  const std::string payables = machine.directory.ReadFile("PAY.DAT");
  ASSERT_EQ(payables.size(), PayableRecord::kLength);
  EXPECT_EQ(PayableRecord::Unpack(payables).vendorNumber, "V0002");
  const std::string history = machine.directory.ReadFile("CHECKHST.DAT");
  ASSERT_EQ(history.size(), 2 * HistoryRecord::kLength);
  for (std::size_t i = 0; i < 2; ++i) {
    HistoryRecord paid =
        HistoryRecord::Unpack(std::string_view(history).substr(i * 453, HistoryRecord::kLength));
    EXPECT_EQ(paid.payCode, "Z");
    EXPECT_EQ(paid.checkNumber, i == 0 ? " 500  " : " 501  ");
    EXPECT_EQ(paid.datePaid, "03-15-1990");
  }
}

// A bill entered for a vendor on file, selected for payment and paid by check, each program
// reached from the main menu and left back to it.
TEST_F(SessionTest, ABillEnteredSelectedAndPaid) {
  const VendorRecord vendor = SampleVendor("V0012", "ACME SUPPLY CO", "ACCT-12");
  machine.directory.WriteFile("VEND.DAT", vendor.Pack());
  machine.keyboard.Type("61v12\rY");      // Add Payables: vendor 12, confirmed
  machine.keyboard.Type("\r04/01/90\r");  // vendor kept, due date, the invoice offered
  machine.keyboard.Type("\r\r\r\r\r\r");  // the vendor's name and address kept
  machine.keyboard.Type("40.00\r");
  machine.keyboard.Type("\r\r\r\r\r\r\r\r\r");  // the rest kept or left empty
  machine.keyboard.Type("YN2");                 // accepted, no other bill, to the main menu
  machine.keyboard.Type("521");                 // Edit/Select Payables: Select Payables
  machine.keyboard.Type("1\rP\r3");             // bill 1 to pay, back to the main menu
  machine.keyboard.Type("41500\r\rPN\rN6");     // checks from 500 on the printer, no register
  machine.keyboard.Type("9Y");
  machine.Run("mainmenu");

  EXPECT_EQ(machine.launcher.StartedPrograms(),
            (std::vector<std::string>{"mainmenu", "payadd", "mainmenu", "payedit", "mainmenu",
                                      "checkrun", "mainmenu"}));
  const PayableRecord paid = PayableRecord::Unpack(machine.directory.ReadFile("PAY.DAT"));
  EXPECT_EQ(paid.vendorName.substr(0, 15), "ACME SUPPLY CO ");
  EXPECT_EQ(paid.invoiceNumber.substr(0, 8), "ACCT-12 ");
  EXPECT_EQ(paid.paymentAmount.substr(0, 6), "40.00 ");
  EXPECT_EQ(paid.payCode, "X");
  EXPECT_EQ(paid.checkNumber, " 500  ");
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_NE(machine.devices.printerJobs[0].find("FORTY AND"), std::string::npos);
  EXPECT_EQ(machine.directory.ReadFile("VEND.DAT"), vendor.Pack());
}

TEST_F(SessionTest, UserOptionsAndBackToTheMainMenuThenQuit) {
  machine.keyboard.Type("71");
  machine.keyboard.Press(keys::Enter);  // leaves the configuration display
  machine.keyboard.Press(keys::Down);
  machine.keyboard.Press(keys::Down);
  machine.keyboard.Press(keys::Down);
  machine.keyboard.Press(keys::Enter);  // RETURN to Main Menu
  machine.keyboard.Type("9Y");
  machine.Run("mainmenu");

  std::vector<std::string> titles;
  for (const ScreenModel& screen : machine.keyboard.ScreensAtWaits())
    titles.push_back(TitleOf(screen));
  EXPECT_EQ(titles,
            (std::vector<std::string>{
                "Duebook Vers. 5.04", "USER CONFIGURATION EDIT/DISPLAY MENU",
                "Current User Configuration", "USER CONFIGURATION EDIT/DISPLAY MENU",
                "USER CONFIGURATION EDIT/DISPLAY MENU", "USER CONFIGURATION EDIT/DISPLAY MENU",
                "USER CONFIGURATION EDIT/DISPLAY MENU", "Duebook Vers. 5.04",
                "",  // the quit prompt has no frame
            }));
  EXPECT_TRUE(ScreenIsBlank(machine.screen));
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"mainmenu"}));
  EXPECT_EQ(machine.events.Events().back(), "pause 5000");
}

// The payables reports from the main menu: the five codes listed by report 3, then printed by
// report 5 on a dot-matrix printer, and back to the main menu. Nothing is written.
TEST_F(SessionTest, PayablesReportsFromTheMainMenu) {
  std::vector<PayableRecord> bills;
  const char* codes[] = {"P", "N", "X", "D", "Z"};
  for (int i = 0; i < 5; ++i) bills.push_back(SampleBill(codes[i], std::to_string(10 * (i + 1))));
  WriteRecords(machine.directory, bills);
  const std::string before = machine.directory.ReadFile("PAY.DAT");
  machine.keyboard.Type("1");       // List/Print Payables
  machine.keyboard.Type("13L ");    // report 3 listed, then the key that restarts the program
  machine.keyboard.Type("15P2  ");  // report 5 printed on a dot-matrix printer
  machine.keyboard.Type("4");       // Exit to MAIN MENU
  machine.keyboard.Type("9Y");
  machine.Run("mainmenu");

  EXPECT_EQ(machine.launcher.StartedPrograms(),
            (std::vector<std::string>{"mainmenu", "paylist", "paylist", "paylist", "mainmenu"}));
  EXPECT_EQ(TextAt(machine.startScreens[0].second, 12, 31, 18), "Loading Module One");
  std::optional<ScreenModel> listed;
  for (const ScreenModel& screen : machine.keyboard.ScreensAtWaits()) {
    if (ShowsCentred(screen, 10, "***** END OF REPORT DATA *****")) listed = screen;
  }
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(TitleOf(*listed), "SUMMARY OF ALL PAYABLES * AS OF 03-15-1990");
  EXPECT_EQ(TextAt(*listed, 7, 2, 4), " 1  ");
  EXPECT_EQ(TextAt(*listed, 8, 2, 4), " 2  ");
  EXPECT_EQ(TextAt(*listed, 9, 2, 4), " 5  ");
  EXPECT_EQ(TextAt(*listed, 24, 35, 38), "Total:   $80.00     Selected:   $10.00");

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  const std::string& printed = machine.devices.printerJobs[0];
  EXPECT_NE(printed.find("SUMMARY OF ALL PAYABLES * AS OF 03-15-1990 * ALL FILE DATA"),
            std::string::npos);
  // The totals at tab 80 in "$$#,###.##", then the form feed and the reset.
  EXPECT_NE(printed.find("Total Payables:" + std::string(15, ' ') + "   $150.00\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(
      printed.find("Total Selected:" + std::string(15, ' ') + "    $10.00\r\n\f\r\n\x1b@\r\n"),
      std::string::npos);
  EXPECT_EQ(machine.directory.ReadFile("PAY.DAT"), before);
}

// The listing program's own hand-overs reach the history and vendor programs.
TEST_F(SessionTest, ListingProgramHandsOverToHistoryAndVendorPrograms) {
  {
    SCOPED_TRACE("histfile");
    HeadlessPlatform session;
    RegisterPrograms(session.registry);
    session.keyboard.Type("12");  // List/Print Payables, then List/Print/Edit History Data
    session.keyboard.Type("4");   // the history program's Exit to MAIN MENU
    session.keyboard.Type("9Y");  // and the system quit
    session.Run("mainmenu");
    EXPECT_EQ(session.launcher.StartedPrograms(),
              (std::vector<std::string>{"mainmenu", "paylist", "histfile", "mainmenu"}));
    ASSERT_EQ(session.startScreens.size(), 3u);
    EXPECT_EQ(session.startScreens[1].first, "histfile");
    EXPECT_TRUE(ShowsCentred(session.startScreens[1].second, 12, "Loading Module Two"));
    EXPECT_TRUE(ShowsCentred(session.startScreens[2].second, 12, "Loading Main Menu Module"));
  }
  {
    SCOPED_TRACE("vendfile");
    HeadlessPlatform session;
    RegisterPrograms(session.registry);
    session.keyboard.Type("13");  // List/Print Payables, then List/Print Vendor File Data
    session.keyboard.Type("5");   // the vendor file program's Exit to MAIN MENU
    session.keyboard.Type("9Y");
    session.Run("mainmenu");
    EXPECT_EQ(session.launcher.StartedPrograms(),
              (std::vector<std::string>{"mainmenu", "paylist", "vendfile", "mainmenu"}));
    ASSERT_EQ(session.startScreens.size(), 3u);
    EXPECT_TRUE(ShowsCentred(session.startScreens[1].second, 12, "Loading Module Three"));
    EXPECT_TRUE(ShowsCentred(session.startScreens[2].second, 12, "Loading Main Menu Module"));
  }
}

// The history of paid checks from the main menu: the checks in date order across a year end,
// one vendor's payment history printed, and one check corrected in place.
TEST_F(SessionTest, TheHistoryOfPaidChecksListedPrintedAndCorrected) {
  std::vector<HistoryRecord> checks;
  for (const auto& [vendor, date, check] :
       {std::tuple{"V0012", "01-05-1990", " 1003"}, std::tuple{"V0007", "12-20-1989", " 1001"},
        std::tuple{"v0012", "12-28-1989", " 1002"}}) {
    HistoryRecord paid = SampleHistory(check, "1234.5");
    paid.vendorNumber = vendor;
    paid.datePaid = date;
    checks.push_back(paid);
  }
  WriteRecords(machine.directory, checks);
  WriteRecords(machine.directory, std::vector<VendorRecord>{SampleVendor("V0012")});
  machine.keyboard.Type("2");          // List/Print/Edit History Data
  machine.keyboard.Type("11S2 ");      // listed, sorted by date and check number
  machine.keyboard.Type("2V0012\rY");  // one vendor's history, the vendor confirmed,
  machine.keyboard.Type("2U\r ");      // printed unsorted from the first record
  machine.keyboard.Type("312\rY");     // record 2 shown and modified:
  for (int field = 0; field < 19; ++field) machine.keyboard.Type(field == 6 ? "Madison\r" : "\r");
  machine.keyboard.Type("Y2");  // the data accepted, out of the edit menu
  machine.keyboard.Type("4");   // Exit to MAIN MENU
  machine.keyboard.Type("9Y");
  machine.Run("mainmenu");

  EXPECT_EQ(machine.launcher.StartedPrograms(),
            (std::vector<std::string>{"mainmenu", "histfile", "mainmenu"}));
  EXPECT_TRUE(ShowsCentred(machine.startScreens[0].second, 12, "Loading Module Two"));
  std::optional<ScreenModel> listed;
  for (const ScreenModel& screen : machine.keyboard.ScreensAtWaits()) {
    if (Shows(screen, "End of Data...Press any key to continue")) listed = screen;
  }
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(TextAt(*listed, 7, 48, 5), " 1001");
  EXPECT_EQ(TextAt(*listed, 8, 48, 5), " 1002");
  EXPECT_EQ(TextAt(*listed, 9, 48, 5), " 1003");
  EXPECT_EQ(TextAt(*listed, 7, 70, 8), "$1234.50");

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  const std::string& printed = machine.devices.printerJobs[0];
  EXPECT_NE(printed.find("VENDOR PAYMENT HISTORY / VENDOR NO. 0012\r\n"), std::string::npos);
  EXPECT_EQ(printed.find(" 1001 "), std::string::npos);
  EXPECT_NE(printed.find("Total Paid:" + std::string(24, ' ') + "$ 2,469.00\r\n"),
            std::string::npos);

  const std::vector<HistoryRecord> after = ReadRecords<HistoryRecord>(machine.directory);
  ASSERT_EQ(after.size(), 3u);
  checks[1].city = "Madison";
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i].Pack(), checks[i].Pack()) << i;
}

// Item 3 of the main menu reaches the vendor file program: vendor 12 found by its number in
// any form, q back to the vendor menu, and its exit back to the main menu.
TEST_F(SessionTest, VendorProgramFromTheMainMenuFindsAVendorAndReturns) {
  const VendorRecord vendor = SampleVendor("V0012", "ACME SUPPLY CO", "ACCT-12");
  WriteRecords(machine.directory, std::vector<VendorRecord>{SampleVendor("V0005"), vendor});
  machine.keyboard.Type("3");
  for (const char* code : {"v12", "V12", "V0012"}) {
    machine.keyboard.Type(std::string("1") + code + "\rE");  // found, left unchanged
  }
  machine.keyboard.Type("1q\r");  // q leaves the edit function
  machine.keyboard.Type("5");     // Exit to MAIN MENU
  machine.keyboard.Type("9Y");
  machine.Run("mainmenu");

  EXPECT_EQ(machine.launcher.StartedPrograms(),
            (std::vector<std::string>{"mainmenu", "vendfile", "mainmenu"}));
  EXPECT_TRUE(ShowsCentred(machine.startScreens[0].second, 12, "Loading Module Three"));
  EXPECT_TRUE(ShowsCentred(machine.startScreens[1].second, 12, "Loading Main Menu Module"));
  int found = 0;
  for (const ScreenModel& screen : machine.keyboard.ScreensAtWaits()) {
    if (TitleOf(screen) != "VENDOR FILE DATA DISPLAY") continue;
    ++found;
    EXPECT_EQ(TextAt(screen, 5, 3, 11), "FILE#:   2 ");
    EXPECT_EQ(TextAt(screen, 11, 12, 14), "ACME SUPPLY CO");
  }
  EXPECT_EQ(found, 3);
  EXPECT_EQ(machine.directory.ReadFile("VEND.DAT"), SampleVendor("V0005").Pack() + vendor.Pack());
}

// Vendors kept up from the main menu: one added, another marked deleted, the file packed.
TEST_F(SessionTest, VendorsAddedDeletedAndPackedFromTheMainMenu) {
  WriteRecords(machine.directory,
               std::vector<VendorRecord>{SampleVendor("V0005", "BETA WIDGETS"), SampleVendor()});
  machine.keyboard.Type("3");
  machine.keyboard.Type("21V0020\r\rGAMMA GOODS\r\r\r\r\r\r\rE3");  // added as FILE# 3
  machine.keyboard.Type("1V5\rDYQ\r");  // BETA WIDGETS marked deleted
  machine.keyboard.Type("41");            // packed
  machine.keyboard.Type("5");
  machine.keyboard.Type("9Y");
  machine.Run("mainmenu");

  VendorRecord added;
  added.vendorNumber = "V0020";
  added.vendorName = "GAMMA GOODS";
  EXPECT_EQ(machine.directory.ReadFile("VEND.DAT"), SampleVendor().Pack() + added.Pack());
  EXPECT_FALSE(machine.directory.Exists("VEND1.DAT"));
}

// The lines of a part of the manual that the screen lists: every line but "FF" and "END".
std::vector<std::string> ListedManualLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string line(text.substr(at, end - at));
    if (line != "FF" && line != "END") lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// The rows 5 to 21 of a listed manual screen from column 3, as the lines read.
std::vector<std::string> ManualRows(const ScreenModel& screen, int first) {
  std::vector<std::string> rows;
  for (int row = first; row <= 21; ++row) rows.push_back(Trimmed(TextAt(screen, row, 3, 76)));
  return rows;
}

// The whole manual listed from the main menu: the warning page, part one in guide1, part two
// in guide2 as OPTION.DAT says, and back to the main menu.
TEST_F(SessionTest, TheInstructionsListedFromTheMainMenuAndBack) {
  machine.keyboard.Type("8 1");                 // the warning page, then List Instructions
  machine.keyboard.Type(std::string(60, ' '));  // every page pause of part one, and more
  machine.keyboard.Type("L");                   // on to part two
  machine.keyboard.Type(std::string(40, ' '));
  machine.keyboard.Type("E9Y");
  machine.Run("mainmenu");

  EXPECT_EQ(machine.launcher.StartedPrograms(),
            (std::vector<std::string>{"mainmenu", "guide1", "guide2", "mainmenu"}));
  EXPECT_TRUE(ShowsCentred(machine.startScreens[0].second, 12, "Loading Instructions Part One"));
  EXPECT_EQ(machine.directory.ReadFile("OPTION.DAT"), std::string("NO \0", 4));

  const std::vector<ScreenModel>& waits = machine.keyboard.ScreensAtWaits();
  const std::string pausePrompt = "Press ANY KEY to continue or 'Q' to quit -->";
  std::vector<std::string> partOne;
  std::vector<std::string> partTwo;
  std::size_t i = 0;
  while (i < waits.size() && !ShowsCentred(waits[i], 24, pausePrompt)) ++i;
  for (; i < waits.size(); ++i) {
    const ScreenModel& screen = waits[i];
    const bool endOfOne = ShowsCentred(screen, 24, "Options: {L}load Part Two; {E}xit to Menu");
    if (!endOfOne && !ShowsCentred(screen, 24, pausePrompt)) break;
    for (const std::string& row : ManualRows(screen, 5)) partOne.push_back(row);
    if (endOfOne) break;
  }
  // The keys left over at the end options were read and ignored there.
  while (i + 1 < waits.size() &&
         ShowsCentred(waits[i + 1], 24, "Options: {L}load Part Two; {E}xit to Menu")) {
    ++i;
  }
  // guide2's first screen lists from row 10, rows 5 to 9 left empty; the others from row 5.
  ASSERT_LT(i + 1, waits.size());
  const std::vector<std::string> firstOfTwo = ManualRows(waits[i + 1], 5);
  EXPECT_EQ(std::vector<std::string>(firstOfTwo.begin(), firstOfTwo.begin() + 5),
            std::vector<std::string>(5, ""));
  for (std::size_t j = i + 1; j < waits.size(); ++j) {
    const ScreenModel& screen = waits[j];
    const bool endOfTwo = ShowsCentred(screen, 24, "Options: {E}xit to Main Menu; {Q}uit");
    if (!endOfTwo && !ShowsCentred(screen, 24, pausePrompt)) break;
    for (const std::string& row : ManualRows(screen, j == i + 1 ? 10 : 5)) partTwo.push_back(row);
    if (endOfTwo) break;
  }
  // Every line in order, and nothing but empty rows after the last one.
  for (auto [listed, text] : {std::pair{&partOne, ManualPartOne()}, {&partTwo, ManualPartTwo()}}) {
    const std::vector<std::string> lines = ListedManualLines(text);
    ASSERT_GE(listed->size(), lines.size());
    EXPECT_EQ(std::vector<std::string>(listed->begin(), listed->begin() + lines.size()), lines);
    EXPECT_EQ(std::vector<std::string>(listed->begin() + lines.size(), listed->end()),
              std::vector<std::string>(listed->size() - lines.size(), ""));
  }

  // A page identifier stands on the screen only inside a header line of the text.
  const std::regex pageId(R"(Page +[I1-9]-[0-9])");
  for (const ScreenModel& screen : waits) {
    for (int row = 1; row <= ScreenModel::kRows; ++row) {
      const std::string text = TextAt(screen, row, 1, 80);
      if (!std::regex_search(text, pageId)) continue;
      EXPECT_NE(text.find("Brindlewood"), std::string::npos) << text;
      EXPECT_NE(text.find("User Instructions"), std::string::npos) << text;
    }
  }
}

// The manual printed from the main menu: part one, one more form feed at its end, and part
// two printed at once by guide2 without a menu.
TEST_F(SessionTest, TheInstructionsPrintedFromTheMainMenu) {
  machine.keyboard.Type("8 2");  // the warning page, then Print Instructions
  machine.keyboard.Type("E9Y");  // guide2's end options, then the main menu's quit
  machine.Run("mainmenu");

  EXPECT_EQ(machine.launcher.StartedPrograms(),
            (std::vector<std::string>{"mainmenu", "guide1", "guide2", "mainmenu"}));
  EXPECT_EQ(machine.directory.ReadFile("OPTION.DAT"), std::string("YES\0", 4));
  ASSERT_EQ(machine.devices.printerJobs.size(), 2u);
  for (auto [job, text] : {std::pair{&machine.devices.printerJobs[0], ManualPartOne()},
                           {&machine.devices.printerJobs[1], ManualPartTwo()}}) {
    std::string expected;
    for (const std::string& line : ListedManualLines(text)) expected += line + "\r\n";
    std::string printedLines = *job;
    std::erase(printedLines, '\f');
    // Every line once, with a form feed line after every page and one more at the end.
    EXPECT_EQ(printedLines.size(), expected.size() + 2 * static_cast<std::size_t>(std::count(
                                                             job->begin(), job->end(), '\f')));
    EXPECT_TRUE(job->ends_with("\r\n\f\r\n\f\r\n"));
  }
  EXPECT_EQ(std::count(machine.devices.printerJobs[0].begin(), machine.devices.printerJobs[0].end(),
                       '\f'),
            17);
  // Between guide1's menu and guide2's end options nothing waited for a key.
  const std::vector<ScreenModel>& waits = machine.keyboard.ScreensAtWaits();
  ASSERT_GE(waits.size(), 4u);
  EXPECT_TRUE(Shows(waits[2], "Print Instructions"));
  EXPECT_TRUE(ShowsCentred(waits[3], 24, "Options: {E}xit to Main Menu; {Q}uit"));
}

// "Q" at guide2's end options ends the whole system.
TEST_F(SessionTest, QuitAfterTheInstructionsEndsTheSystem) {
  machine.keyboard.Type("8 1");
  machine.keyboard.Type(std::string(60, ' '));
  machine.keyboard.Type("LqQ");  // part two, "q" at its first pause, then quit
  machine.Run("mainmenu");

  EXPECT_EQ(machine.launcher.StartedPrograms(),
            (std::vector<std::string>{"mainmenu", "guide1", "guide2"}));
  EXPECT_EQ(machine.keyboard.Remaining(), 0u);
}

}  // namespace
}  // namespace duebook
