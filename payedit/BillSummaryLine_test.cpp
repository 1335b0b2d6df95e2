/*
 * Checks how a bill is laid out on one 80-column row, under its headings and rule, for the two
 * column sets of the edit program. The text is written straight to a headless console, without
 * running the program, and read back from the screen by row and column. Besides the plain case it
 * covers values wider than their room: account number, record number and amount.
 */
#include "toolkit/BillSummaryLine.h"

#include <gtest/gtest.h>

#include <string>

#include "datafiles/testing/SampleRecords.h"
#include "payedit/PayEditPresets.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

class BillSummaryLineTest : public ::testing::Test {
 protected:
  // Must stay declared before console, which is built from its platform: members are constructed
  // in the order of declaration and destroyed in reverse.
  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kPayEdit)};
};

TEST_F(BillSummaryLineTest, HeadingsAndRuleAtEachCallersColumns) {
  WriteBillHeadings(console, 5, kPayeditListingColumns);
  WriteBillHeadings(console, 10, kPayeditSelectColumns);
  EXPECT_EQ(Trimmed(TextAt(machine.screen, 5, 1, 80)), Placed({{2, "NO"},
                                                               {5, "VEND#"},
                                                               {11, "VENDOR NAME"},
                                                               {42, "ACCOUNT NUMBER"},
                                                               {63, "AMOUNT DUE"},
                                                               {74, "CODE"}}));
  EXPECT_EQ(Trimmed(TextAt(machine.screen, 10, 1, 80)), Placed({{2, "NO"},
                                                                {7, "VEND#"},
                                                                {13, "VENDOR NAME"},
                                                                {44, "ACCOUNT NUMBER"},
                                                                {63, "AMOUNT DUE"},
                                                                {74, "CODE"}}));
  // The rule stands one row below the headings and is the same for both column sets: 77 signs from
  // column 2 to column 78.
  for (int row : {6, 11})
    EXPECT_EQ(TextAt(machine.screen, row, 1, 80), " " + std::string(77, '=') + "  ");
}

TEST_F(BillSummaryLineTest, OneBillOnALine) {
  PayableRecord bill = SampleBill("p", "1234.5");
  bill.accountNumber = "ACCOUNT-0123456789-CUT-HERE";
  // Packing and unpacking gives the bill the padded fields it has when read from disk: the
  // 14-character vendor name comes out 30 wide. The account number is cut to the 18 characters
  // shown.
  WriteBillLine(console, 8, kPayeditSelectColumns, 7, PayableRecord::Unpack(bill.Pack()));
  EXPECT_EQ(TextAt(machine.screen, 8, 1, 80),
            Placed({{2, " 7 "},
                    {7, "V0012 "},
                    {13, "ACME SUPPLY CO" + std::string(16, ' ') + " "},
                    {44, "ACCOUNT-0123456789"},
                    {63, "$ 1,234.50"},
                    {75, "p"}}) +
                std::string(5, ' '));
}

// Written left to right, a record number longer than its room gives way to the vendor number.
TEST_F(BillSummaryLineTest, ALongRecordNumberGivesWayToTheVendorNumber) {
  // The number starts with a blank in column 2, so only the blank, 1 and 2 are left once V0012 is
  // written from column 5.
  WriteBillLine(console, 8, kPayeditListingColumns, 123456, SampleBill(" "));
  EXPECT_EQ(TextAt(machine.screen, 8, 1, 11), "  12V0012 A");
}

// An amount too wide for "$##,###.##" keeps to the cells before the code at both callers, and
// a shorter one on the same row leaves nothing of it behind.
TEST_F(BillSummaryLineTest, AnAmountTooWideKeepsClearOfTheCode) {
  struct Case {
    const char* amount;
    const char* shown;  // columns 63 to 75
  };
  for (const BillColumns& columns : {kPayeditListingColumns, kPayeditSelectColumns}) {
    // The amount has 11 cells, columns 63 to 73. With its % sign 123456789 takes 10 of them and is
    // shown; -99999999999 has 12 characters already, so the cells are filled with % signs. The
    // last case is written over the widest one, which shows that the row is cleared.
    for (const Case& c : {Case{"123456.78", "%123456     P"}, Case{"123456789", "%123456789  P"},
                          Case{"-99999999999", "%%%%%%%%%%% P"}, Case{"1", "$     1.00  P"}}) {
      WriteBillLine(console, 8, columns, 1, SampleBill("P", c.amount));
      EXPECT_EQ(TextAt(machine.screen, 8, 63, 13), c.shown) << c.amount;
      EXPECT_EQ(TextAt(machine.screen, 8, 76, 5), "     ") << c.amount;
    }
  }
}

}  // namespace
}  // namespace duebook
