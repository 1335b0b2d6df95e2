// The module as built, through its C entries: what the binary hands it arrives whole, and what
// fails inside it comes back as the PlatformError it was.

#include "platform/pdf/PdfModule.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/headless/TempDir.h"
#include "platform/pdf/testing/PdfText.h"

namespace duebook {
namespace {

// Prints check jobs and reports through the loaded module into a temporary folder, then reads the
// PDFs back as words with their places on the page. The module stays open between tests, while
// each test gets a fixture and folder of its own. Fixed strings are passed for openedAt instead of
// a clock's stamp, so a test can work out the name of the file to read.
class PdfModuleTest : public ::testing::Test {
 protected:
  const PdfModule& module_ = OpenPdfModule(DUEBOOK_PDF_MODULE);
  TempDir directory_;
};

// The place of the first word of a checks job printed with offset.
PdfWord FirstWordOfCheck(const PdfModule& module, const std::string& directory, SheetOffset offset,
                         const std::string& openedAt) {
  auto job = module.OpenPrintJob(directory, PrintJobKind::kChecks,
                                 PdfSettings{.enabled = true, .checkOffset = offset}, openedAt);
  job->Write("PAY\r\n");
  // The file is finished only here, so it must not be read earlier.
  job->Close();
  const std::vector<PdfWord> words = PdfWords(directory + "/" + openedAt + "_checks.pdf");
  // front() on an empty list is undefined; the empty word returned instead fails the caller's
  // check for PAY.
  if (words.empty()) return {};
  return words.front();
}

TEST_F(PdfModuleTest, AChecksJobIsMovedByTheOffsetRightAndDown) {
  // The two jobs need different stamps: with the same one the second file would get -2 in its
  // name, and the helper would read the first file twice.
  const PdfWord unmoved = FirstWordOfCheck(module_, directory_.Path(), {}, "2026-12-23_100000");
  const PdfWord moved =
      FirstWordOfCheck(module_, directory_.Path(), {.right = 36, .down = 9}, "2026-12-23_100001");
  EXPECT_EQ(moved.text, "PAY");
  // Only the differences are compared, so the test does not depend on where the text starts. Right
  // and down are unequal, 36 and 9, so swapping them would show.
  EXPECT_NEAR(moved.left - unmoved.left, 36, 0.5);
  EXPECT_NEAR(moved.top - unmoved.top, 9, 0.5);
}

// Every word of the command reaches it, the file's path after them.
TEST_F(PdfModuleTest, ThePrintCommandGetsEachOfItsWordsAndThePath) {
  // sh takes the word after the script as $0, which makes args the output file. The words after
  // that, and the PDF's path, are "$@", and printf ends each with a bar.
  auto job =
      module_.OpenPrintJob(directory_.Path(), PrintJobKind::kReport,
                           PdfSettings{.enabled = true,
                                       .command = {"/bin/sh", "-c", "printf '%s|' \"$@\" > \"$0\"",
                                                   directory_.PathOf("args"), "two words", ""}},
                           "2026-12-23_100000");
  job->Write("LINE\r\n");
  job->Close();
  // Close has waited for the command, so args is complete by now. The PDF itself was removed after
  // the command succeeded, so only its path can be checked.
  EXPECT_EQ(directory_.ReadFile("args"),
            "two words||" + directory_.PathOf("2026-12-23_100000_report.pdf") + "|");
}

TEST_F(PdfModuleTest, AReportHasTheChartAndTheLinesItWasGiven) {
  const BarChart chart{.title = "OWED",
                       .barsMeaning = "BILLS",
                       .bars = {{"JAN", 10}, {"FEB", 30}},
                       .lineMeaning = "RUNNING",
                       .line = {10, 40}};
  const std::vector<std::string> lines{"FIRST LINE", "CAF\x82 BILL", "LAST"};
  // The cast gives both elements one type, without which the type of the braced list could not be
  // deduced.
  for (const BarChart* given : {&chart, static_cast<const BarChart*>(nullptr)}) {
    const std::string pdf = directory_.PathOf(given ? "chart.pdf" : "plain.pdf");
    module_.WriteReport(pdf, given, lines);
    std::string text;
    for (const PdfWord& word : PdfWords(pdf)) text += word.text + " ";
    for (const char* word : {"OWED", "BILLS", "JAN", "FEB", "RUNNING"}) {
      // One check covers both rounds: with the chart its words must be found, without it they must
      // be absent.
      EXPECT_EQ(text.find(word) != std::string::npos, given != nullptr) << word << " in " << text;
    }
    // Byte 0x82 is an accented e in code page 437 and reads back as the two UTF-8 bytes C3 A9.
    for (const char* word : {"FIRST", "LINE", "CAF\xC3\xA9", "BILL", "LAST"}) {
      EXPECT_NE(text.find(word), std::string::npos) << word << " in " << text;
    }
  }
}

TEST_F(PdfModuleTest, AFailureInsideTheModuleIsThrownAsThePlatformErrorItWas) {
  const std::string missing = directory_.PathOf("no-such-folder/report.pdf");
  struct Case {
    const char* what;
    std::function<void()> run;
    ErrorCode expected;
    std::string named;
  };
  const Case cases[] = {
      {"a report into a missing folder", [&] { module_.WriteReport(missing, nullptr, {"X"}); },
       ErrorCodeFromErrno(ENOENT), missing},
      {"a print command that fails",
       [&] {
         auto job = module_.OpenPrintJob(
             directory_.Path(), PrintJobKind::kReport,
             PdfSettings{.enabled = true, .command = {"/bin/sh", "-c", "exit 3"}}, "stamp");
         // Something must be printed: a job without a page ends in Close before its command is
         // run.
         job->Write("X\r\n");
         job->Close();
       },
       ErrorCode::DeviceFault, "print command /bin/sh"},
      {"a print command that is not there",
       [&] {
         // The failed command before this one left stamp_report.pdf in the folder, so this job's
         // file becomes stamp_report-2.pdf.
         auto job = module_.OpenPrintJob(
             directory_.Path(), PrintJobKind::kReport,
             PdfSettings{.enabled = true, .command = {directory_.PathOf("no-such-command")}},
             "stamp");
         job->Write("X\r\n");
         job->Close();
       },
       ErrorCode::DeviceUnavailable, directory_.PathOf("no-such-command")},
  };
  for (const Case& c : cases) {
    try {
      c.run();
      // Reached only when run returned normally; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << c.what << ": nothing was thrown";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.code(), c.expected) << c.what;
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace duebook
