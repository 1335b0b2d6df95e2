#include <gtest/gtest.h>
#include <sys/wait.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "e2e/ProgramEnvironment.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

// The check program reached from the main menu on a real terminal, with its checks going to
// the printer's spool file or to the screen.
class CheckRunOnTerminal : public ::testing::Test {
 protected:
  // Until row shows text anywhere on it (centred texts, wherever the centring puts them).
  ::testing::AssertionResult WaitForRow(int row, const std::string& text) {
    return program_->WaitUntil(
        [row, text](const EmulatedScreen& screen) {
          return screen.RowText(row).find(text) != std::string::npos;
        },
        "\"" + text + "\" on row " + std::to_string(row));
  }

  void StartFromTheMainMenu(const std::string& program = "mainmenu",
                            const std::vector<std::string>& settings = {}) {
    directory_.WriteFile("CONFIG.DAT", SampleConfig("NO ", "NO ").Pack());
    program_ = std::make_unique<PtyProgram>(program, directory_.Path(),
                                            std::vector<std::string>{}, settings);
    ASSERT_TRUE(program_->WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
    program_->Type("4");
    ASSERT_TRUE(WaitForRow(7, "P R I N T   C H E C K S"));
  }

  // From the check program's menu back to the main menu, and the system ended.
  void ExitAndQuit() {
    ASSERT_TRUE(WaitForRow(7, "P R I N T   C H E C K S"));
    program_->Type("6");
    ASSERT_TRUE(program_->WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
    program_->Type("9Y");
    int status = 0;
    ASSERT_TRUE(program_->WaitForExit(status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  }

  // One bill of 1234.56 coded to be paid.
  static PayableRecord OneBill() {
    PayableRecord bill;
    bill.vendorNumber = "V0012";
    bill.vendorName = "ACME SUPPLY CO";
    bill.accountNumber = "ACCT-9";
    bill.amountDue = bill.paymentAmount = "1234.56";
    bill.payCode = "P";
    return bill;
  }

  // A NORMAL run over OneBill, to device ('M' or 'P') with a pause after each check, up to the
  // pause after its check.
  void RunOneBillUpToItsPause(char device) {
    directory_.WriteFile("PAY.DAT", OneBill().Pack());
    ASSERT_NO_FATAL_FAILURE(StartFromTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(StartTheRun());
    program_->Type(std::string(1, device) + "Y");
    ASSERT_TRUE(WaitForRow(24, "Align checks at perf/Prepare Printer & press {RETURN} ->"));
    program_->Type("\r");
    ASSERT_TRUE(WaitForRow(24, "{Enter}=Continue; {C}ontinuous; {Q}uit --> "));
  }

  // From the check program's menu, a NORMAL run from check 500 today, up to the question of
  // the device.
  void StartTheRun() {
    program_->Type("1");
    ASSERT_TRUE(program_->WaitForText(24, 3, "Enter starting check# --->#"));
    program_->Type("500\r\r");
    ASSERT_TRUE(WaitForRow(24, "Direct ouput to {M}onitor or {P}rinter -->"));
  }

  // From the pause on: the run goes on, the register is declined and the system ended.
  void GoOnAndQuitWithoutTheRegister() {
    program_->Type("\r");
    ASSERT_TRUE(WaitForRow(24, "LIST/PRINT CHECK REGISTER DATA (Y/N) --> "));
    program_->Type("N");
    ExitAndQuit();
  }

  static std::string Today() {
    std::time_t now = std::time(nullptr);
    char text[11];
    std::strftime(text, sizeof text, "%m-%d-%Y", std::localtime(&now));
    return text;
  }

  TempDir directory_;
  std::unique_ptr<PtyProgram> program_;
};

// The binary installed without its PDF module: a run to PDF stops as the job opens, as a run to
// a printer that cannot be reached does, and records nothing.
TEST_F(CheckRunOnTerminal, APdfRunWithoutThePdfModuleFindsThePrinterUnavailable) {
  const TempDir installed;
  std::filesystem::copy_file(BuiltProgram("duebook"), installed.PathOf("duebook"),
                             std::filesystem::copy_options::copy_symlinks);
  directory_.WriteFile("PAY.DAT", OneBill().Pack());
  ASSERT_NO_FATAL_FAILURE(
      StartFromTheMainMenu(installed.PathOf("duebook"), {"DUEBOOK_PRINT_TO=pdf"}));
  ASSERT_NO_FATAL_FAILURE(StartTheRun());
  program_->Type("P");
  ASSERT_TRUE(WaitForRow(11, "An Error Has Occurred...."));
  EXPECT_TRUE(WaitForRow(13, "Error number:  68"));
  int status = 0;
  EXPECT_TRUE(program_->WaitForExit(status, std::chrono::seconds(30)));

  EXPECT_EQ(directory_.ReadFile("PAY.DAT"), OneBill().Pack());
  for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
    EXPECT_NE(entry.path().extension(), ".pdf");
    EXPECT_NE(entry.path().filename(), "LPT1.PRN");
  }
}

TEST_F(CheckRunOnTerminal, AnAlignmentCheckReachesTheSpoolFileByteForByte) {
  StartFromTheMainMenu();
  program_->Type("2");
  ASSERT_TRUE(WaitForRow(24, "Direct ouput to {M}onitor or {P}rinter -->"));
  program_->Type("P");
  ASSERT_TRUE(WaitForRow(24, "Align checks at perf/Prepare Printer & press {RETURN} ->"));
  program_->Type("\r");
  ExitAndQuit();

  const std::string printed = directory_.ReadFile("LPT1.PRN");
  // The printer reset, two empty lines, then the 40 lines of the alignment check.
  EXPECT_EQ(printed.substr(0, 8), "\x1b@\r\n\r\n\r\n");
  std::size_t lines = 0;
  for (std::size_t at = printed.find("\r\n"); at != std::string::npos;
       at = printed.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 3u + 40u);
  EXPECT_NE(printed.find("CHECK DATE: \x1b"
                         "FMM/DD/YY\r\n"),
            std::string::npos);
  EXPECT_NE(printed.find(std::string(49, ' ') + Today() + "        $NNNNN.NN\r\n"),
            std::string::npos);
}

TEST_F(CheckRunOnTerminal, ACheckSentToTheMonitorShowsOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(RunOneBillUpToItsPause('M'));

  // The lower part of the check stands above the prompt as a printer would have put it; the
  // printer codes show as their glyphs.
  const std::string dump = program_->Dump();
  EXPECT_NE(dump.find("REFERENCE: ACCT-9"), std::string::npos) << dump;
  EXPECT_NE(dump.find("****ONE THOUSAND TWO HUNDRED THIRTY FOUR AND  56/100 DOLLARS****"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("ACME SUPPLY CO"), std::string::npos) << dump;

  ASSERT_NO_FATAL_FAILURE(GoOnAndQuitWithoutTheRegister());
  EXPECT_EQ(PayableRecord::Unpack(directory_.ReadFile("PAY.DAT")).payCode, "X");
  EXPECT_FALSE(directory_.Exists("LPT1.PRN"));
}

// While the run waits at its pause, the check it asks about is on the printer already and its
// bill not yet recorded as paid; the bill is recorded once the user lets the run go on.
TEST_F(CheckRunOnTerminal, AtThePauseTheCheckIsOnThePrinterAndItsBillNotYetPaid) {
  ASSERT_NO_FATAL_FAILURE(RunOneBillUpToItsPause('P'));

  const std::string printed = directory_.ReadFile("LPT1.PRN");
  EXPECT_NE(printed.find("****ONE THOUSAND TWO HUNDRED THIRTY FOUR AND  56/100 DOLLARS****"),
            std::string::npos)
      << printed.size() << " bytes on the printer";
  EXPECT_EQ(PayableRecord::Unpack(directory_.ReadFile("PAY.DAT")).payCode, "P");

  ASSERT_NO_FATAL_FAILURE(GoOnAndQuitWithoutTheRegister());
  EXPECT_EQ(PayableRecord::Unpack(directory_.ReadFile("PAY.DAT")).payCode, "X");
}

}  // namespace
}  // namespace duebook
