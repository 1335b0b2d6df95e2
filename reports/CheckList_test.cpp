/*
 * Checks the check list from ledger records to finished text and CSV. One fixture ledger serves
 * the tests of the whole ledger, of a period and of the CSV, so a change to its records shifts the
 * expected rows, gaps and record numbers in all of them. A separate test starts from a folder with
 * no ledger.
 */
#include "reports/CheckList.h"

#include <gtest/gtest.h>

#include <sstream>

#include "datafiles/CheckLedger.h"
#include "datafiles/StoredDate.h"
#include "reports/ReportFixture.h"

namespace duebook {
namespace {

// A ledger record of check number on date for amount.
CheckLogRecord Logged(const std::string& number, const std::string& date, const std::string& payee,
                      const std::string& amount, std::string_view event, long recordNumber) {
  // The vendor and invoice are not parameters; the CSV test relies on them being V0012 and INV-77.
  PayableRecord bill = SampleBill("X", amount, payee);
  bill.checkNumber = number;
  bill.datePaid = date;
  return LedgerEntry(bill, recordNumber, event);
}

// Checks 500 to 506 over two months: 502 and 505 never in the ledger, 501 spoiled and 503
// printed twice, and a record whose date cannot be read.
class CheckListTest : public ::testing::Test {
 protected:
  CheckListTest() {
    // This date is written with dashes and a four-digit year, the others with slashes and two
    // digits, so both forms have to be read.
    CheckLogRecord voided = Logged(" 500", "03-20-2026", "ACME SUPPLY CO", "100.00",
                                   kVoidedEvent, 1);
    voided.reason = "lost in the mail";
    // The voided record comes after 504, so the rows show ledger order rather than number order.
    // Day 32 makes the date of 504 unreadable.
    WriteRecords<CheckLogRecord>(folder_.directory,
                                 {Logged(" 500", "02/27/26", "ACME SUPPLY CO", "100.00", kPrintedEvent, 1),
                                  Logged(" 501", "02/27/26", "BETA LTD", "1234.50", kSpoiledEvent, 2),
                                  Logged(" 503", "03/02/26", "GAMMA INC", "20.00", kPrintedEvent, 3),
                                  Logged(" 503", "03/02/26", "GAMMA INC", "20.00", kPrintedEvent, 3),
                                  Logged(" 504", "03/32/26", "DELTA", "5.00", kPrintedEvent, 4),
                                  voided,
                                  Logged(" 506", "03/05/26", "EPSILON", "7.00", kPrintedEvent, 5)});
  }

  ReportFolder folder_;
};

// With no period the 504 record stays, its date shown as stored, and its number counts as present.
// The gaps are therefore 502 and 505 only, and the second record of 500 adds none.
TEST_F(CheckListTest, TheWholeLedgerWithTheNumbersMissingAndPrintedTwiceAfterIt) {
  const std::vector<std::string> expected = {
      "Check ledger",
      "",
      "Check Date       Payee            Amount Event   Reason",
      "-----------------------------------------------------------------",
      "  500 2026-02-27 ACME SUPPLY CO   100.00 printed",
      "  501 2026-02-27 BETA LTD       1,234.50 spoiled",
      "  503 2026-03-02 GAMMA INC         20.00 printed",
      "  503 2026-03-02 GAMMA INC         20.00 printed",
      "  504 03/32/26   DELTA              5.00 printed",
      "  500 2026-03-20 ACME SUPPLY CO   100.00 voided  lost in the mail",
      "  506 2026-03-05 EPSILON            7.00 printed",
      "",
      "Missing: 502, 505",
      "Printed twice: 503",
  };
  EXPECT_EQ(TextLines(CheckListTable(ReadCheckList(folder_.files, std::nullopt, std::nullopt))),
            expected);
}

TEST_F(CheckListTest, APeriodTakesTheRecordsDatedInItAndNamesThoseItCannotDate) {
  const CheckList march = ReadCheckList(folder_.files, TypedDay("2026-03-01"), TypedDay("2026-03-05"));
  std::vector<std::string> numbers;
  for (const CheckLogRecord& entry : march.entries) numbers.push_back(entry.checkNumber);
  // The numbers keep the padding of the stored field, since the list holds the records unchanged.
  EXPECT_EQ(numbers, (std::vector<std::string>{" 503  ", " 503  ", " 506  "}));
  // Record 504 is left out for its date before its number is taken, so the gap between 503 and 506
  // takes in 504 too.
  EXPECT_EQ(march.missing, (std::vector<std::string>{"504-505"}));
  EXPECT_EQ(march.printedTwice, std::vector<std::string>{"503"});
  const ReportTable table = CheckListTable(march);
  EXPECT_EQ(table.title, "Check ledger from 2026-03-01 to 2026-03-05");
  // Record 5 is the place in the ledger; the record number given to that entry is 4.
  EXPECT_EQ(table.notes, std::vector<std::string>{
                             "1 ledger record whose date cannot be read, left out of the period: record 5"});

  // With the end left open only the voiding of 03-20 is late enough, and a single number has no
  // neighbour to leave a gap to.
  const CheckList later = ReadCheckList(folder_.files, TypedDay("2026-03-06"), std::nullopt);
  ASSERT_EQ(later.entries.size(), 1u);
  EXPECT_EQ(later.entries[0].event, "voided  ");
  EXPECT_TRUE(later.missing.empty());
}

TEST(CheckListEmptyTest, AFolderWithoutALedgerListsNoChecks) {
  ReportFolder folder;
  const CheckList list = ReadCheckList(folder.files, std::nullopt, std::nullopt);
  EXPECT_TRUE(list.entries.empty());
  EXPECT_TRUE(list.missing.empty());
  // Reading must not create the file as a side effect.
  EXPECT_FALSE(folder.directory.Exists("CHECKLOG.DAT")) << "a listing made the ledger";
}

TEST_F(CheckListTest, TheCsvHasTheBillsKeysAndPlainAmounts) {
  std::ostringstream csv;
  // The period leaves one record. The title and notes of the table do not appear in the CSV, and
  // the check number has lost its leading blank.
  WriteCsv(CheckListTable(ReadCheckList(folder_.files, TypedDay("2026-03-20"), std::nullopt)), csv);
  EXPECT_EQ(csv.str(),
            "Check,Date,Payee,Amount,Event,Reason,Vendor,Invoice,Record\r\n"
            "500,2026-03-20,ACME SUPPLY CO,100.00,voided,lost in the mail,V0012,INV-77,1\r\n");
}

}  // namespace
}  // namespace duebook
