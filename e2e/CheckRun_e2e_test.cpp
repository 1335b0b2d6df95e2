#include <gtest/gtest.h>
#include <sys/wait.h>

#include <ctime>
#include <string>

#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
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

  void StartFromTheMainMenu() {
    directory_.WriteFile("CONFIG.DAT", SampleConfig("NO ", "NO ").Pack());
    program_ = std::make_unique<PtyProgram>("mainmenu", directory_.Path());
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

  // A NORMAL run over one bill of 1234.56 coded to be paid, to device ('M' or 'P') with a
  // pause after each check, up to the pause after its check.
  void RunOneBillUpToItsPause(char device) {
    PayableRecord bill;
    bill.vendorNumber = "V0012";
    bill.vendorName = "ACME SUPPLY CO";
    bill.accountNumber = "ACCT-9";
    bill.amountDue = bill.paymentAmount = "1234.56";
    bill.payCode = "P";
    directory_.WriteFile("PAY.DAT", bill.Pack());
    StartFromTheMainMenu();
    program_->Type("1");
    ASSERT_TRUE(program_->WaitForText(24, 3, "Enter starting check# --->#"));
    program_->Type("500\r\r");
    ASSERT_TRUE(WaitForRow(24, "Direct ouput to {M}onitor or {P}rinter -->"));
    program_->Type(std::string(1, device) + "Y");
    ASSERT_TRUE(WaitForRow(24, "Align checks at perf/Prepare Printer & press {RETURN} ->"));
    program_->Type("\r");
    ASSERT_TRUE(WaitForRow(24, "{Enter}=Continue; {C}ontinuous; {Q}uit --> "));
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
