#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Programs.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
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

TEST_F(SessionTest, VendorProgramFromTheMainMenuEndsInTheErrorTrapWhileNotBuilt) {
  machine.keyboard.Type("3");
  machine.keyboard.Type("\r");
  machine.Run("mainmenu");

  ASSERT_EQ(machine.startScreens.size(), 1u);
  EXPECT_EQ(machine.startScreens[0].first, "vendfile");
  const ScreenModel& loading = machine.startScreens[0].second;
  EXPECT_EQ(TextAt(loading, 12, 30, 20), "Loading Module Three");
  EXPECT_EQ(TextAt(loading, 1, 1, 80), std::string(80, ' '));

  const auto& waits = machine.keyboard.ScreensAtWaits();
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_EQ(TitleOf(waits[0]), "Duebook Vers. 5.04");
  EXPECT_EQ(TextAt(waits[1], 1, 1, 46), "An error has occurred.  It is error number  53");
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"mainmenu"}));
}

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

// The listing program's own hand-overs reach the history and vendor programs, which end in the
// error trap while they are not built.
TEST_F(SessionTest, ListingProgramHandsOverToHistoryAndVendorPrograms) {
  for (const auto& [item, program] : {std::pair{"2", "histfile"}, std::pair{"3", "vendfile"}}) {
    SCOPED_TRACE(program);
    HeadlessPlatform session;
    RegisterPrograms(session.registry);
    session.keyboard.Type(std::string("1") + item);
    session.keyboard.Type("\r");
    session.Run("mainmenu");
    EXPECT_EQ(session.launcher.StartedPrograms(),
              (std::vector<std::string>{"mainmenu", "paylist"}));
    ASSERT_EQ(session.startScreens.size(), 2u);
    EXPECT_EQ(session.startScreens[1].first, program);
    EXPECT_EQ(TextAt(session.keyboard.ScreensAtWaits().back(), 1, 1, 46),
              "An error has occurred.  It is error number  53");
  }
}

}  // namespace
}  // namespace duebook
