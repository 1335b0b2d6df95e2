/*
 * Tests the yearly totals by vendor, from the threshold table to the printed report and the CSV.
 * The fixture's history is read for two years, with amounts a cent below a threshold and exactly
 * on it. Further tests add a ledger with voided checks to that history, or start from a folder
 * that has no history at all.
 */
#include "reports/PaidReport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "datafiles/CheckLedger.h"
#include "reports/ReportFixture.h"
#include "reports/ReportSource.h"

namespace duebook {
namespace {

TEST(ReportingThresholdTest, SixHundredUpTo2025AndTwoThousandFrom2026) {
  // 2025 and 2026 sit on either side of the change; the outer years show that each amount holds
  // further on.
  const std::pair<int, Cents> cases[] = {
      {1990, 600'00}, {2025, 600'00}, {2026, 2'000'00}, {2040, 2'000'00}};
  for (const auto& [year, threshold] : cases) EXPECT_EQ(ReportingThreshold(year), threshold) << year;
}

// Vendors just under and at the threshold of 2025 and of 2026, with payments on both sides of
// the year's end, a name changed on a later check, and records that cannot be read.
class PaidReportTest : public ::testing::Test {
 protected:
  PaidReportTest() {
    // Written ahead of the two older bills of V0002, so the name and city must follow the date
    // paid, not the order in the file.
    HistoryRecord moved = PaidBill("V0002", "BETA NEW", "06-01-2025", "300.00", " 1003");
    moved.city = "Shelbyville";
    WriteRecords<HistoryRecord>(
        folder_.directory,
        {
            PaidBill("V0001", "ALPHA", "12-31-2025", "599.99", " 1001"),
            PaidBill("V0001", "ALPHA", "01-01-2026", "1999.99", " 1101"),
            moved,
            PaidBill("V0002", "BETA OLD", "01-02-2025", "200.00", " 1002"),
            PaidBill("V0002", "BETA OLD", "01-02-2025", "100.00", " 1002"),
            PaidBill("V0003", "GAMMA", "12-31-2024", "5000.00", " 0999"),
            PaidBill("V0003", "GAMMA", "01-01-2026", "2000.00", " 1102"),
            PaidBill("V0003", "GAMMA", "02-30-2025", "1.00", " 1005"),
            PaidBill("V0003", "GAMMA", "03-01-2025", "1.0X", " 1006"),
        });
  }

  ReportFolder folder_;
};

// V0002 reaches 300.00 + 200.00 + 100.00 = 600.00 with two checks, as two of its bills share 1002.
// V0003 has no row: its readable payments fall in 2024 and 2026, and its other two records appear
// only in the notes.
TEST_F(PaidReportTest, EachVendorsYearTotalIsMarkedAtTheThresholdOfTheYear) {
  const std::vector<std::string> in2025 = {
      "Paid by check in 2025, by vendor (* at or over 600.00, the 1099 threshold)",
      "1 paid bill whose date paid cannot be read, in no total: record 8",
      "1 paid bill whose payment amount cannot be read, in no total: record 9",
      "",
      "Vendor Name     City        State Checks Total paid 1099",
      "--------------------------------------------------------",
      "V0001  ALPHA    Springfield IL         1     599.99",
      "V0002  BETA NEW Shelbyville IL         2     600.00 *",
      "--------------------------------------------------------",
      "Total                                  3   1,199.99",
  };
  EXPECT_EQ(TextLines(PaidTable(ReadPaid(folder_.files, 2025, ReportingThreshold(2025)))), in2025);

  const PaidReport in2026 = ReadPaid(folder_.files, 2026, ReportingThreshold(2026));
  // V0002 was paid nothing in 2026, so index 0 is V0001, one cent short, and index 1 is V0003,
  // exactly at the threshold.
  ASSERT_EQ(in2026.vendors.size(), 2u);
  EXPECT_EQ(in2026.vendors[0].total, 1999'99);
  EXPECT_FALSE(in2026.vendors[0].atThreshold);
  EXPECT_EQ(in2026.vendors[1].total, 2000'00);
  EXPECT_TRUE(in2026.vendors[1].atThreshold);

  std::ostringstream csv;
  // A threshold of 599.99 marks V0001 as well, which shows that the mark follows the amount passed
  // in and not the year. The CSV adds the address columns and writes 1199.99 without the grouping
  // comma.
  WriteCsv(PaidTable(ReadPaid(folder_.files, 2025, 599'99)), csv);
  EXPECT_EQ(csv.str(),
            "Vendor,Name,Address 1,Address 2,City,State,ZIP,Checks,Total paid,1099\r\n"
            "V0001,ALPHA,1 Main Street,Suite 4,Springfield,IL,62701,1,599.99,*\r\n"
            "V0002,BETA NEW,1 Main Street,Suite 4,Shelbyville,IL,62701,2,600.00,*\r\n"
            "Total,,,,,,,3,1199.99,\r\n");
}

// A check voided in the ledger pays nothing: its bill stays in the history, out of every total.
// Another bill with the same check number but another invoice still counts.
TEST_F(PaidReportTest, AVoidedCheckIsLeftOutOfTheTotals) {
  CheckLogRecord voided =
      LedgerEntry(PaidBill("V0002", "BETA NEW", "06-01-2025", "300.00", " 1003"), 3, kVoidedEvent);
  voided.invoiceNumber = "INV-77";
  // Shares its number with the two bills on check 1002 but names another invoice, so neither of
  // them may be dropped.
  CheckLogRecord other = voided;
  other.checkNumber = " 1002";
  other.invoiceNumber = "INV-OTHER";
  WriteRecords<CheckLogRecord>(folder_.directory, {voided, other});
  const PaidReport report = ReadPaid(folder_.files, 2025, ReportingThreshold(2025));
  ASSERT_EQ(report.vendors.size(), 2u);
  // Without the 300.00 of check 1003 there remain 200.00 + 100.00 on the single check 1002.
  // Together with the 599.99 of V0001 that makes 899.99.
  EXPECT_EQ(report.vendors[1].total, 300'00);
  EXPECT_EQ(report.vendors[1].checks, 1);
  EXPECT_EQ(report.total, 899'99);
  const ReportTable table = PaidTable(report);
  // The note on void checks comes after those on dates and amounts. Record 3 is the bill's place
  // in the history file.
  EXPECT_EQ(table.notes.back(), "1 paid bill whose check is void, in no total: record 3");
}

TEST(PaidReportFileTest, AFolderWithoutTheHistoryFileIsAnErrorThatNamesIt) {
  ReportFolder folder;
  EXPECT_THROW(
      {
        try {
          // The inner catch looks at the message and throws the error on, so that EXPECT_THROW can
          // still check its type.
          ReadPaid(folder.files, 2025, 0);
        } catch (const MissingDataFile& error) {
          EXPECT_NE(std::string(error.what()).find("CHECKHST.DAT"), std::string::npos);
          throw;
        }
      },
      MissingDataFile);
  // The failed read must not leave an empty history file behind.
  EXPECT_FALSE(folder.directory.Exists("CHECKHST.DAT"));
}

}  // namespace
}  // namespace duebook
