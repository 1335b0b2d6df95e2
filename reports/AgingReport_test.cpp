/*
 * Tests the aging from a single due date up to the printed report, with 30 June 2025 as the report
 * day. Plain tests cover the bucket edges, the pay codes and exact addition. The fixture writes a
 * small PAY.DAT, which ReadAging reads back, and the tables made from it are compared as text and
 * as CSV. The last tests use folders of their own for unreadable amounts and a missing file.
 */
#include "reports/AgingReport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "datafiles/StoredDate.h"
#include "reports/ReportFields.h"
#include "reports/ReportFixture.h"
#include "reports/ReportSource.h"

namespace duebook {
namespace {

// A fixed day keeps the expected ages the same whenever the tests run. value() throws if the text
// is not accepted as a date.
const long kJune30 = TypedDay("2025-06-30").value();

// Each dated bucket is tried on both sides of its limits: May 31 is 30 days before June 30 and
// still 1-30, May 30 is 31 days and the next bucket. "02/30/25" has the right form but is no day
// of the calendar, so it must count as no date.
TEST(AgeOfTest, TheBucketEdgesAndTheDateFormsAndTheTwoDigitYearWindow) {
  const struct {
    const char* due;
    AgingBucket bucket;
    long days;
  } cases[] = {
      {"07/01/25", AgingBucket::kNotYetDue, -1},
      {"06/30/25", AgingBucket::kNotYetDue, 0},
      {"06/29/25", AgingBucket::kDays1To30, 1},
      {"05/31/25", AgingBucket::kDays1To30, 30},
      {"05/30/25", AgingBucket::kDays31To60, 31},
      {"05/01/25", AgingBucket::kDays31To60, 60},
      {"04/30/25", AgingBucket::kDays61To90, 61},
      {"04/01/25", AgingBucket::kDays61To90, 90},
      {"03/31/25", AgingBucket::kOver90, 91},
      {"06-29-2025", AgingBucket::kDays1To30, 1},
      {"06/29/2025", AgingBucket::kDays1To30, 1},
      // 49 is 2049, 50 is 1950.
      {"06/30/49", AgingBucket::kNotYetDue, -(TypedDay("2049-06-30").value() - kJune30)},
      {"06/30/50", AgingBucket::kOver90, kJune30 - TypedDay("1950-06-30").value()},
      {"", AgingBucket::kNoDueDate, 0},
      {"02/30/25", AgingBucket::kNoDueDate, 0},
      {"13/01/25", AgingBucket::kNoDueDate, 0},
      {"SOON", AgingBucket::kNoDueDate, 0},
  };
  for (const auto& c : cases) {
    const BillAge age = AgeOf(c.due, kJune30);
    EXPECT_EQ(age.bucket, c.bucket) << c.due;
    EXPECT_EQ(age.daysPastDue, c.days) << c.due;
  }
}

TEST(AgeOfTest, OnlyPaidAndDeletedBillsAreNotStillToPay) {
  // Blank, empty and lower-case codes are included because anything but the three closed codes has
  // to stay in the report.
  for (const char* code : {"P", "N", " ", "", "p"}) EXPECT_TRUE(StillToPay(code)) << code;
  for (const char* code : {"X", "Z", "D"}) EXPECT_FALSE(StillToPay(code)) << code;
}

TEST(AgingTotalsTest, AMillionBillsOfTheLargestAmountAddUpToTheCent) {
  AgingTotals totals;
  // A million times 1,234,567.89 is 123,456,789,000,000 cents, far beyond 32 bits. Repeated
  // addition in floating point could drift, so the test asks for the exact integer.
  const Cents amount = CentsValue("1234567.89");
  for (int n = 0; n < 1'000'000; ++n) totals.Add(AgingBucket::kOver90, amount);
  EXPECT_EQ(totals.buckets[static_cast<std::size_t>(AgingBucket::kOver90)], 123'456'789'000'000);
  EXPECT_EQ(totals.total, 123'456'789'000'000);
  EXPECT_EQ(GroupedAmountText(totals.total), "1,234,567,890,000.00");
}

// Two vendors, a bill in every bucket, the bills that are not to pay, an amount that cannot be
// read and a partial last record.
class AgingReportTest : public ::testing::Test {
 protected:
  AgingReportTest() {
    // V0002 comes first so that the sort by vendor shows. Records 7 to 9 have the codes that are
    // not to pay, and record 10 has a letter O in "12.3O", which makes its amount unreadable.
    WriteRecords<PayableRecord>(folder_.directory,
                                {
                                    ReportBill("V0002", "BETA", "07/15/25", "10.00"),
                                    ReportBill("V0001", "ACME", "06/29/25", "100.00", "P"),
                                    ReportBill("V0001", "ACME", "04/30/25", "1234.56"),
                                    ReportBill("V0001", "ACME", "03/31/25", "0.01"),
                                    ReportBill("V0002", "BETA", "06/30/25", "5.50"),
                                    ReportBill("V0002", "BETA", "", "7.25"),
                                    ReportBill("V0001", "ACME", "06/01/25", "900.00", "X"),
                                    ReportBill("V0001", "ACME", "06/01/25", "800.00", "Z"),
                                    ReportBill("V0001", "ACME", "06/01/25", "700.00", "D"),
                                    ReportBill("V0002", "BETA", "05/30/25", "12.3O"),
                                    ReportBill("V0002", "BETA", "05/30/25", "20.00"),
                                });
    std::string bytes = folder_.directory.ReadFile(PayableRecord::kFileName);
    // Appends only the first 200 bytes of a twelfth record. V0003 appears in none of the expected
    // tables, so the incomplete record must be ignored.
    folder_.directory.WriteFile(PayableRecord::kFileName,
                                bytes + ReportBill("V0003", "GAMMA", "", "1.00").Pack().substr(0, 200));
  }

  ReportFolder folder_;
};

TEST_F(AgingReportTest, TheTableHasAVendorALineAndEveryBucketAColumn) {
  const AgingReport report = ReadAging(folder_.files, kJune30, false);
  // Worked by hand: V0002 has 10.00 + 5.50 = 15.50 not due, and with 20.00 and 7.25 comes to
  // 42.75. V0001 has 100.00 + 1,234.56 + 0.01 = 1,334.57, and both together make 1,377.32.
  const std::vector<std::string> expected = {
      "Aging of the bills to pay as of 2025-06-30",
      "1 bill whose amount due cannot be read, left out of the totals: record 10",
      "",
      "Vendor     Not due   1-30 31-60    61-90 Over 90 No date    Total",
      "-----------------------------------------------------------------",
      "V0001 ACME    0.00 100.00  0.00 1,234.56    0.01    0.00 1,334.57",
      "V0002 BETA   15.50   0.00 20.00     0.00    0.00    7.25    42.75",
      "-----------------------------------------------------------------",
      "Total        15.50 100.00 20.00 1,234.56    0.01    7.25 1,377.32",
  };
  EXPECT_EQ(TextLines(AgingTable(report, false)), expected);

  std::ostringstream csv;
  WriteCsv(AgingTable(report, false), csv);
  // The CSV has neither title nor note, and its amounts have no thousands separators, since a
  // comma would split the field.
  EXPECT_EQ(csv.str(),
            "Vendor,Name,Not due,1-30,31-60,61-90,Over 90,No date,Total\r\n"
            "V0001,ACME,0.00,100.00,0.00,1234.56,0.01,0.00,1334.57\r\n"
            "V0002,BETA,15.50,0.00,20.00,0.00,0.00,7.25,42.75\r\n"
            ",Total,15.50,100.00,20.00,1234.56,0.01,7.25,1377.32\r\n");

  const BarChart chart = AgingChart(report);
  ASSERT_EQ(chart.bars.size(), kAgingBuckets);
  EXPECT_EQ(chart.bars[1].label, "1-30");
  // Bar 3 is the 61-90 bucket. The value comes from dividing cents by 100 as a double, so the
  // comparison allows for rounding in the last bits.
  EXPECT_DOUBLE_EQ(chart.bars[3].value, 1234.56);
}

TEST_F(AgingReportTest, TheDetailListsEachBillUnderItsVendorWithItsDaysPastDue) {
  // Both flags are needed: the first true keeps the bills while reading, the second prints them.
  const ReportTable table = AgingTable(ReadAging(folder_.files, kJune30, true), true);
  const std::vector<std::string> lines = TextLines(table);
  // Vendors are sorted but their bills keep the file's order, so 06/29 stands before 04/30. A bill
  // due on July 15 shows -15, and the undated one a blank instead of 0.
  const std::vector<std::string> expected = {
      "Vendor / invoice     Due date Days Age     Amount due",
      "-----------------------------------------------------",
      "V0001 ACME",
      "  INV-V0001-06/29/25 06/29/25    1 1-30        100.00",
      "  INV-V0001-04/30/25 04/30/25   61 61-90     1,234.56",
      "  INV-V0001-03/31/25 03/31/25   91 Over 90       0.01",
      "  Total V0001                                1,334.57",
      "V0002 BETA",
      "  INV-V0002-07/15/25 07/15/25  -15 Not due      10.00",
      "  INV-V0002-06/30/25 06/30/25    0 Not due       5.50",
      "  INV-V0002-                       No date       7.25",
      "  INV-V0002-05/30/25 05/30/25   31 31-60        20.00",
      "  Total V0002                                   42.75",
      "-----------------------------------------------------",
      "All vendors                        Not due      15.50",
  };
  // Stops the test if there are too few lines, because the range below would otherwise run past
  // the end. The 3 skips the title, the note and the blank line.
  ASSERT_GE(lines.size(), 3 + expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + static_cast<long>(expected.size())),
            expected);
  EXPECT_EQ(lines.back(), "All vendors                        Total     1,377.32");

  std::ostringstream out;
  WriteCsv(table, out);
  const std::string csv = out.str();
  // The inner find locates the end of the header line and the outer one the end of the first
  // bill's line; the last + 2 takes in its line break.
  EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2) + 2),
            "Vendor,Name,Invoice,Due date,Days,Age,Amount due\r\n"
            "V0001,ACME,INV-V0001-06/29/25,06/29/25,1,1-30,100.00\r\n");
  // One header and seven bills: eleven whole records less three not to pay and one unreadable.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 7) << "one line per bill";
}

TEST(AgingReportNotesTest, ManyBillsThatCannotBeReadAreCountedOnFoldedLines) {
  ReportFolder folder;
  // None of the 25 amounts can be read, so the report has no vendors and the note is what is
  // tested.
  std::vector<PayableRecord> bills(25, ReportBill("V0001", "ACME", "06/01/25", "ONE"));
  WriteRecords<PayableRecord>(folder.directory, bills);
  const std::vector<std::string> lines = TextLines(AgingTable(ReadAging(folder.files, kJune30, false), false));
  EXPECT_EQ(lines[1],
            "25 bills whose amount due cannot be read, left out of the totals: records 1, 2,");
  // The note counts all 25 bills but lists just the first 20 record numbers, then "...". It folds
  // at a comma to stay within kReportWidth.
  EXPECT_EQ(lines[2], "  3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, ...");
  for (const std::string& line : lines) EXPECT_LE(line.size(), kReportWidth) << line;
}

TEST(AgingReportFileTest, AFolderWithoutThePayablesFileIsAnErrorThatNamesItAndCreatesNothing) {
  ReportFolder folder;
  // A try block is used because the message is checked as well as the type. Without ADD_FAILURE, a
  // call that threw nothing would pass unnoticed.
  try {
    ReadAging(folder.files, kJune30, false);
    ADD_FAILURE() << "no error";
  } catch (const MissingDataFile& error) {
    EXPECT_NE(std::string(error.what()).find("PAY.DAT"), std::string::npos) << error.what();
  }
  // Guards the order in ReadAging: the check for the file has to come before anything that could
  // create it.
  EXPECT_FALSE(folder.directory.Exists("PAY.DAT"));
}

}  // namespace
}  // namespace duebook
