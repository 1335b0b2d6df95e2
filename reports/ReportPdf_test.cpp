// The reports' PDFs read back with pdftotext: the table's lines below the chart, the chart's
// labels in its band at the top of the first page, and the pages that a long table takes.

#include "platform/pdf/ReportPdf.h"

#include <gtest/gtest.h>

#include "datafiles/StoredDate.h"
#include "platform/PlatformError.h"
#include "platform/headless/TempDir.h"
#include "platform/pdf/testing/PdfText.h"
#include "reports/AgingReport.h"
#include "reports/DueReport.h"
#include "reports/PaidReport.h"
#include "reports/ReportFields.h"
#include "reports/ReportFixture.h"

namespace duebook {
namespace {

// The places of ReportPdf.cpp: 80 columns at 12 to the inch, centred; the chart's band.
constexpr double kPitch = 72 / 12.0;
// 80 columns of 6 points take 480 of the 612 points across the page, which leaves 66 on each side.
constexpr double kLeftMargin = (612 - 80 * kPitch) / 2;
// pdftotext places a word's top a little above its line's, by the font's ascent.
constexpr double kTableTop = 54 + 264 - 6;

// Brings expected lines to the form the page is read back in: bytes of code page 437 such as 0x82
// become UTF-8, and empty lines at the end go, because they leave no text on a page to find.
std::vector<std::string> Utf8Lines(std::vector<std::string> lines) {
  for (std::string& line : lines) line = Cp437ToUtf8(line);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

class ReportPdfTest : public ::testing::Test {
 protected:
  // Seen from day_, 2025-06-30, the bills are 1 day overdue, 91 days overdue and due in 2 days, so
  // they fall under 1-30, Over 90 and Not due. The 0x82 in the first name puts a byte above ASCII
  // through the whole path to the PDF.
  ReportPdfTest() {
    WriteRecords<PayableRecord>(folder_.directory,
                                {
                                    ReportBill("V0001", "CAF\x82 ACME", "06/29/25", "100.00"),
                                    ReportBill("V0002", "BETA", "03/31/25", "2500.00", "P"),
                                    ReportBill("V0002", "BETA", "07/02/25", "40.00"),
                                });
  }
  std::string Pdf(const std::string& name) const { return folder_.directory.PathOf(name); }

  // Made before the constructor's body writes the bills into it, and made anew for each test.
  ReportFolder folder_;
  const long day_ = TypedDay("2025-06-30").value();
};

TEST_F(ReportPdfTest, TheAgingPdfHasItsChartAboveTheLinesOfTheTable) {
  const AgingReport report = ReadAging(folder_.files, day_, false);
  const std::vector<std::string> lines = TextLines(AgingTable(report, false));
  const BarChart chart = AgingChart(report);
  WriteReportPdf(Pdf("aging.pdf"), &chart, lines);

  EXPECT_EQ(PdfPageCount(Pdf("aging.pdf")), 1);
  EXPECT_EQ(PdfPageLines(Pdf("aging.pdf"), 1, kPitch, kTableTop, 792, kLeftMargin),
            Utf8Lines(lines));
  std::string band;
  // Words are joined by one blank, so a label of several words such as "Not due" is found only
  // when its words come one after the other.
  for (const PdfWord& word : PdfWords(Pdf("aging.pdf"))) {
    if (word.top < kTableTop) band += word.text + " ";
  }
  for (const char* text : {"Bills to pay by days past due", "Not due", "1-30", "Over 90",
                           "No date", "Amount due", "2,500"}) {
    EXPECT_NE(band.find(text), std::string::npos) << text << " in: " << band;
  }
}

TEST_F(ReportPdfTest, TheDuePdfChartsTheWeeksAndTheRunningTotal) {
  // Eight weeks from 06/30 end with the week that begins 49 days later, on 08/18, so the labels
  // looked for below include the first and the last week.
  const DueReport report = ReadDue(folder_.files, day_, 8);
  const std::vector<std::string> lines = TextLines(DueTable(report));
  const BarChart chart = DueChart(report);
  WriteReportPdf(Pdf("due.pdf"), &chart, lines);
  EXPECT_EQ(PdfPageLines(Pdf("due.pdf"), 1, kPitch, kTableTop, 792, kLeftMargin), Utf8Lines(lines));
  std::string band;
  for (const PdfWord& word : PdfWords(Pdf("due.pdf"))) {
    if (word.top < kTableTop) band += word.text + " ";
  }
  for (const char* text : {"Overdue", "06/30", "08/18", "Later", "Running total"}) {
    EXPECT_NE(band.find(text), std::string::npos) << text << " in: " << band;
  }
}

TEST_F(ReportPdfTest, ThePaidReportIsAPlainTablePageAndALongTableGoesOnOnMorePages) {
  HistoryRecord paid = SampleHistory(" 1001", "650.00", "CAF\x82 ACME");
  paid.datePaid = "03-01-2025";
  WriteRecords<HistoryRecord>(folder_.directory, {paid});
  const std::vector<std::string> table =
      TextLines(PaidTable(ReadPaid(folder_.files, 2025, ReportingThreshold(2025))));
  // Without a chart the table begins at the top of the page, so the lines are read from 0 and not
  // from kTableTop.
  WriteReportPdf(Pdf("paid.pdf"), nullptr, table);
  EXPECT_EQ(PdfPageCount(Pdf("paid.pdf")), 1);
  EXPECT_EQ(PdfPageLines(Pdf("paid.pdf"), 1, kPitch, 0, 792, kLeftMargin), Utf8Lines(table));

  std::vector<std::string> lines;
  for (int n = 1; n <= 100; ++n) lines.push_back("line " + std::to_string(n));
  WriteReportPdf(Pdf("long.pdf"), nullptr, lines);
  ASSERT_EQ(PdfPageCount(Pdf("long.pdf")), 2);
  const std::vector<std::string> first = PdfPageLines(Pdf("long.pdf"), 1, kPitch, 0, 792, kLeftMargin);
  const std::vector<std::string> second = PdfPageLines(Pdf("long.pdf"), 2, kPitch, 0, 792, kLeftMargin);
  // front() on an empty vector is undefined, so the test stops here when the first page gives no
  // lines.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "line 1");
  EXPECT_EQ(second.front(), "line " + std::to_string(first.size() + 1));
  EXPECT_EQ(second.back(), "line 100");
}

TEST_F(ReportPdfTest, AFileThatCannotBeWrittenIsAPlatformError) {
  EXPECT_THROW(WriteReportPdf(Pdf("no/such/folder.pdf"), nullptr, {"x"}), PlatformError);
}

}  // namespace
}  // namespace duebook
