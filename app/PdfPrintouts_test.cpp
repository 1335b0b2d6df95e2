// The print jobs of the real programs made into PDFs and read back with poppler's pdftotext,
// page by page, against the text lines of the jobs' own bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "app/Programs.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/Cp437.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/pdf/PdfPrintJob.h"
#include "platform/pdf/testing/PdfText.h"

namespace duebook {
namespace {

constexpr double kNormalPitch = 72 / 10.0;
constexpr double kCondensedPitch = 72 / 17.0;

// The text lines of a page of a job, as PdfPageLines gives those of a PDF page: no trailing
// blanks, and no blank lines before or after the text.
std::vector<std::string> TextLines(std::vector<std::string> lines) {
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
  return lines;
}

// The lines of a job's bytes: the printers' codes (ESC with one byte, ESC "(s17H") and every
// other control code taken out, each line in UTF-8; a form feed in a line of its own ("\f").
std::vector<std::string> JobLines(const std::string& job) {
  static const std::regex codes("\x1b\\(s[0-9.]+H|\x1b[^(]");
  const std::string text = std::regex_replace(job, codes, "");
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n' || c == '\f') {
      lines.push_back(Cp437ToUtf8(line));
      line.clear();
      if (c == '\f') lines.emplace_back("\f");
      continue;
    }
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) line += c;
  }
  lines.push_back(Cp437ToUtf8(line));
  return lines;
}

// The pages of a job on plain paper: its lines parted at the form feeds; only pages with text.
std::vector<std::vector<std::string>> PlainPages(const std::string& job) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : JobLines(job)) {
    if (line == "\f") {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  std::vector<std::vector<std::string>> printed;
  for (const auto& page : pages) {
    if (!TextLines(page).empty()) printed.push_back(TextLines(page));
  }
  return printed;
}

// The headless printer, keeping the kind each job was opened with.
class KindRecordingDevices : public OutputDevices {
 public:
  explicit KindRecordingDevices(CapturingDevices& devices) : devices_(devices) {}
  std::unique_ptr<OutputChannel> OpenPrinter() override {
    return OpenPrintJob(PrintJobKind::kPrintout);
  }
  std::unique_ptr<OutputChannel> OpenPrintJob(PrintJobKind kind) override {
    kinds.push_back(kind);
    return devices_.OpenPrinter();
  }
  std::unique_ptr<OutputChannel> OpenScreen() override { return devices_.OpenScreen(); }

  std::vector<PrintJobKind> kinds;

 private:
  CapturingDevices& devices_;
};

class PdfPrintoutsTest : public ::testing::Test {
 protected:
  PdfPrintoutsTest() { RegisterPrograms(machine.registry); }

  void Run() {
    Platform platform{machine.screen, machine.keyboard, machine.speaker, machine.idle,
                      machine.clock,  devices,          machine.files,   machine.launcher};
    machine.launcher.Run(platform, "mainmenu");
    ASSERT_EQ(devices.kinds.size(), machine.devices.printerJobs.size());
  }

  // The job made into a PDF the way the PDF destination makes it; the file's path.
  std::string Render(const std::string& job, PrintJobKind kind) {
    PdfPrintJob pdf(machine.directory.Path(), kind,
                    {.enabled = true, .checkOffset = {}, .command = {}}, std::time(nullptr));
    pdf.Write(job);
    pdf.Close();
    return pdf.Path();
  }

  // Every page of the PDF of a job on plain paper reads as the job's page.
  void ExpectPlainPages(const std::string& job, PrintJobKind kind, double pitch) {
    const std::string pdf = Render(job, kind);
    const auto pages = PlainPages(job);
    ASSERT_EQ(PdfPageCount(pdf), static_cast<int>(pages.size()));
    for (std::size_t n = 0; n < pages.size(); ++n) {
      EXPECT_EQ(PdfPageLines(pdf, static_cast<int>(n) + 1, pitch), pages[n]) << "page " << n + 1;
    }
  }

  // A check job: every 42 lines of it a sheet, whose top 3 1/2 inches read as the check's
  // lines (from the form's 25th) and the stub below as the voucher's; the second stub is empty.
  void ExpectCheckSheets(const std::string& job, int checks) {
    const std::string pdf = Render(job, PrintJobKind::kChecks);
    std::vector<std::string> lines = JobLines(job);
    lines.resize(static_cast<std::size_t>(checks) * 42 + 3);
    ASSERT_EQ(PdfPageCount(pdf), checks);
    for (int n = 0; n < checks; ++n) {
      const auto form = lines.begin() + n * 42;
      const std::vector<std::string> voucher(form + 3, form + 24);
      const std::vector<std::string> check(form + 24, form + 42);
      EXPECT_EQ(PdfPageLines(pdf, n + 1, kNormalPitch, 0, 252), TextLines(check)) << n;
      EXPECT_EQ(PdfPageLines(pdf, n + 1, kNormalPitch, 252, 252), TextLines(voucher)) << n;
      EXPECT_TRUE(PdfPageLines(pdf, n + 1, kNormalPitch, 504, 288).empty()) << n;
    }
  }

  HeadlessPlatform machine;
  KindRecordingDevices devices{machine.devices};
};

TEST_F(PdfPrintoutsTest, ChecksTheRegisterAndACondensedReport) {
  PayableRecord awkward = NumberedBill(3, "P", "CAF\x82 \xC9\xCD\xBB & SONS");
  awkward.remittance2 = std::string("zero\0bytes", 10);
  WriteRecords(machine.directory,
               std::vector<PayableRecord>{NumberedBill(1, "P"), NumberedBill(2, "N"), awkward});
  WriteRecords(machine.directory, std::vector<ConfigRecord>{SampleConfig()});
  machine.keyboard.Type("4");              // Print Checks/File Consolidation
  machine.keyboard.Type("2P\r");           // the alignment check
  machine.keyboard.Type("3PN2\r\r");       // two blank checks
  machine.keyboard.Type("1500\r\rPN\r");   // checks from 500, today, printer, no pauses
  machine.keyboard.Type("Y1000\r22\r\r");  // the register printed on a dot-matrix
  machine.keyboard.Type("6");              // back to the main menu
  machine.keyboard.Type("113P1  4");       // the payables report on the laser printer
  machine.keyboard.Type("9Y");
  Run();

  const std::vector<std::string>& jobs = machine.devices.printerJobs;
  ASSERT_EQ(devices.kinds, (std::vector<PrintJobKind>{
                               PrintJobKind::kChecks, PrintJobKind::kChecks, PrintJobKind::kChecks,
                               PrintJobKind::kRegister, PrintJobKind::kReport}));
  ExpectCheckSheets(jobs[0], 1);
  ExpectCheckSheets(jobs[1], 2);
  ExpectCheckSheets(jobs[2], 2);
  ExpectPlainPages(jobs[3], PrintJobKind::kRegister, kCondensedPitch);
  ExpectPlainPages(jobs[4], PrintJobKind::kReport, kCondensedPitch);
}

// The line of a page's band that holds a word beginning with text, its words joined by one
// blank each; where its last glyph ends, in points from the sheet's left edge.
struct PdfLine {
  std::string text;
  double end = 0;
};

PdfLine LineWithWordIn(const std::vector<PdfWord>& words, int page, double top, double height,
                       std::string_view text, double pitch) {
  const auto inBand = [&](const PdfWord& word) {
    return word.page == page && word.top >= top && word.top < top + height;
  };
  const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& word) {
    return inBand(word) && word.text.starts_with(text);
  });
  if (found == words.end()) return {};
  PdfLine line;
  for (const PdfWord& word : words) {
    if (!inBand(word) || std::abs(word.top - found->top) > 1) continue;
    line.text += (line.text.empty() ? "" : " ") + word.text;
    line.end = std::max(line.end, word.left + static_cast<double>(word.text.size()) * pitch);
  }
  return line;
}

TEST_F(PdfPrintoutsTest, ACheckOfAnyAmountFitsItsSheetAndABillOfNothingGetsNone) {
  PayableRecord sixFigures = NumberedBill(1, "P");
  sixFigures.paymentAmount = "123456.78";
  PayableRecord credit = NumberedBill(2, "P");
  credit.paymentAmount = "-25.00";
  PayableRecord largest = NumberedBill(3, "P");
  largest.paymentAmount = "9999999999";  // the largest amount the form takes
  WriteRecords(machine.directory, std::vector<PayableRecord>{sixFigures, credit, largest});
  WriteRecords(machine.directory, std::vector<ConfigRecord>{SampleConfig()});
  machine.keyboard.Type("4");             // Print Checks/File Consolidation
  machine.keyboard.Type("1500\r\rPN\r");  // checks from 500, today, printer, no pauses
  machine.keyboard.Type("N6");            // no register, back to the main menu
  machine.keyboard.Type("9Y");
  Run();

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  const std::string pdf = Render(machine.devices.printerJobs[0], PrintJobKind::kChecks);
  // One sheet a check, and none for the credit.
  ASSERT_EQ(PdfPageCount(pdf), 2);
  const std::vector<PdfWord> words = PdfWords(pdf);
  EXPECT_TRUE(std::none_of(words.begin(), words.end(), [](const PdfWord& word) {
    return word.text.find("25.00") != std::string::npos;
  }));
  const std::string expected[] = {
      "****ONE HUNDRED TWENTY THREE THOUSAND FOUR HUNDRED FIFTY SIX AND 78/100 DOLLARS****",
      "****NINE BILLION NINE HUNDRED NINETY NINE MILLION NINE HUNDRED NINETY NINE THOUSAND NINE "
      "HUNDRED NINETY NINE AND NO/100 DOLLARS****",
  };
  const double sheetRight = 18 + 8 * 72;
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const std::string& amount = expected[page - 1];
    // The words whole on one line of the check and one of the voucher, in condensed print.
    for (double top : {0.0, 252.0}) {
      const PdfLine line = LineWithWordIn(words, page, top, 252, "****", kCondensedPitch);
      EXPECT_EQ(line.text, amount) << "band from " << top;
      EXPECT_LE(line.end, sheetRight) << "band from " << top;
    }
    // The payee's last line stays on the check, at its place under the name.
    const std::vector<std::string> check = PdfPageLines(pdf, page, kNormalPitch, 0, 252);
    EXPECT_NE(std::find(check.begin(), check.end(),
                        std::string(9, ' ') + "Springfield    IL  62701"),
              check.end());
    EXPECT_TRUE(PdfPageLines(pdf, page, kNormalPitch, 504, 288).empty());
  }
}

TEST_F(PdfPrintoutsTest, TheManualPageByPage) {
  machine.keyboard.Type("8 2");  // the warning page, then Print Instructions
  machine.keyboard.Type("E9Y");
  Run();
  // One job for each part.
  ASSERT_EQ(devices.kinds,
            (std::vector<PrintJobKind>{PrintJobKind::kManual, PrintJobKind::kManual}));
  for (const std::string& job : machine.devices.printerJobs) {
    ExpectPlainPages(job, PrintJobKind::kManual, kNormalPitch);
  }
}

}  // namespace
}  // namespace duebook
