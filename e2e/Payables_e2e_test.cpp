/*
 * Drives the real program through a bill's first steps: typed in, stored in PAY.DAT, then selected
 * for no payment from another menu. The keys go out in bursts, and the waits for a prompt or
 * heading mark the points where the next keys will be understood. PAY.DAT is read only once the
 * main menu is back or the program has ended, and the two records read are compared to show what
 * the selection changed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <memory>
#include <string>

#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

// A bill typed key by key on a real terminal, then given its pay code, each program reached
// from the main menu.
class PayablesOnTerminal : public ::testing::Test {
 protected:
  PayablesOnTerminal() {
    // The configuration has to be in place before mainmenu starts.
    directory_.WriteFile("CONFIG.DAT", SampleConfig("NO ", "NO ").Pack());
    program_ = std::make_unique<PtyProgram>("mainmenu", directory_.Path());
  }

  // Until row shows text anywhere on it (centred texts, wherever the centring puts them).
  ::testing::AssertionResult WaitForRow(int row, const std::string& text) {
    return program_->WaitUntil(
        [row, text](const EmulatedScreen& screen) {
          return screen.RowText(row).find(text) != std::string::npos;
        },
        "\"" + text + "\" on row " + std::to_string(row));
  }

  ::testing::AssertionResult AtTheMainMenu() {
    return program_->WaitForText(19, 20, " 9  QUIT - Exit to DOS");
  }

  // Declared before program_, so it is destroyed after it: a program still running is killed while
  // its directory object exists.
  TempDir directory_;
  std::unique_ptr<PtyProgram> program_;
};

TEST_F(PayablesOnTerminal, ABillTypedKeyByKeyIsStoredAndThenSelectedForNoPayment) {
  ASSERT_TRUE(AtTheMainMenu());
  program_->Type("6");
  ASSERT_TRUE(WaitForRow(7, "A D D   T O   D A T A F I L E"));
  program_->Type("1");
  ASSERT_TRUE(WaitForRow(24, "{Enter Vendor#[Vnnnn]} {[C/R] (new)}"));
  ASSERT_TRUE(program_->WaitForText(1, 3, "Adding Record#  1"));
  program_->Type("\r");
  ASSERT_TRUE(WaitForRow(3, "DATA ENTRY/EDIT SCREEN"));

  program_->Type("V0099\r");
  program_->Type("04/01/90");  // a full date field ends without Enter
  program_->Type("INV-1\r");
  // The X is typed to be erased: backspace and OR turn NEW VENDX into NEW VENDOR.
  program_->Type("NEW VENDX");
  program_->Press(VTERM_KEY_BACKSPACE);
  program_->Type("OR\r");
  program_->Type("1 Main Street\r\rSpringfield\r");
  program_->Type("IL62701\r");  // the state field is full after two keys
  program_->Type("25.00\r");
  program_->Type("\r");  // the account number takes the invoice number
  program_->Type("P");
  program_->Type("\r\r\r\r\r\r\r");  // payment amount kept, the rest left empty
  ASSERT_TRUE(program_->WaitForText(24, 50, "Above Data OK (y/n)? ->"));
  EXPECT_TRUE(program_->WaitForText(7, 28, "NEW VENDOR"));
  program_->Type("Y");
  ASSERT_TRUE(program_->WaitForText(24, 3, "Add VENDOR DATA to Vendor File(y/n)->"));
  program_->Type("N");
  ASSERT_TRUE(program_->WaitForText(24, 3, "Add another record (y/n)->"));
  program_->Type("N");
  ASSERT_TRUE(WaitForRow(7, "A D D   T O   D A T A F I L E"));
  program_->Type("2");
  ASSERT_TRUE(AtTheMainMenu());

  const PayableRecord added = PayableRecord::Unpack(directory_.ReadFile("PAY.DAT"));
  EXPECT_EQ(added.vendorNumber, "V0099");
  EXPECT_EQ(added.dueDate, "04/01/90");
  // Fields are padded with blanks; the blank after the ten letters shows that no stray character
  // follows the name.
  EXPECT_EQ(added.vendorName.substr(0, 11), "NEW VENDOR ");
  EXPECT_EQ(added.state, "IL");
  EXPECT_EQ(added.zip.substr(0, 6), "62701 ");
  // Only Enter was typed in this field, so INV-1 can only have come from the invoice number.
  EXPECT_EQ(added.accountNumber.substr(0, 6), "INV-1 ");
  EXPECT_EQ(added.paymentAmount.substr(0, 6), "25.00 ");
  EXPECT_EQ(added.payCode, "P");
  // The offer to add the vendor was declined: VEND.DAT may exist, but only empty.
  EXPECT_FALSE(directory_.Exists("VEND.DAT") && !directory_.ReadFile("VEND.DAT").empty());

  program_->Type("5");
  ASSERT_TRUE(WaitForRow(7, "E D I T  /  S E L E C T   P A Y A B L E S"));
  program_->Type("2");
  ASSERT_TRUE(WaitForRow(3, "Select Payables"));
  program_->Type("1");
  ASSERT_TRUE(program_->WaitForText(24, 3, "Enter the record number or RETURN if done: "));
  program_->Type("1\r");
  ASSERT_TRUE(WaitForRow(24, "{P}ay/{N}o pay/{A}lready paid/{D}elete/{S}kip"));
  EXPECT_TRUE(program_->WaitForText(8, 13, "NEW VENDOR"));
  program_->Type("N");
  ASSERT_TRUE(program_->WaitForText(24, 3, "Enter the record number or RETURN if done: "));
  program_->Type("\r");
  ASSERT_TRUE(WaitForRow(7, "E D I T  /  S E L E C T   P A Y A B L E S"));
  program_->Type("3");
  ASSERT_TRUE(AtTheMainMenu());
  program_->Type("9Y");
  int status = 0;
  ASSERT_TRUE(program_->WaitForExit(status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

  PayableRecord selected = PayableRecord::Unpack(directory_.ReadFile("PAY.DAT"));
  EXPECT_EQ(selected.payCode, "N");
  // Putting the old pay code back makes the packed records comparable as a whole, so a change in
  // any other field would show.
  selected.payCode = "P";
  EXPECT_EQ(selected.Pack(), added.Pack());
}

}  // namespace
}  // namespace duebook
