#include "platform/pdf/PdfPrintJob.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/TempDir.h"
#include "platform/pdf/testing/PdfText.h"

namespace duebook {
namespace {

// The clock's stamp at 12-23-2026 15:12:04.
constexpr const char* kOpenedAt = "2026-12-23_151204";

PdfSettings PdfOn(SheetOffset checkOffset = {}, std::vector<std::string> command = {}) {
  return {.enabled = true, .checkOffset = checkOffset, .command = std::move(command)};
}

class PdfPrintJobTest : public ::testing::Test {
 protected:
  // The job printed whole and closed; the path of its file.
  std::string Print(const std::string& bytes, PrintJobKind kind = PrintJobKind::kReport,
                    PdfSettings settings = PdfOn()) {
    PdfPrintJob job(directory.Path(), kind, settings, kOpenedAt);
    job.Write(bytes);
    job.Close();
    return job.Path();
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The first word of that text on the page; fails the test when there is none.
  static PdfWord WordOf(const std::vector<PdfWord>& words, int page, const std::string& text) {
    for (const PdfWord& word : words) {
      if (word.page == page && word.text == text) return word;
    }
    ADD_FAILURE() << "no word " << text << " on page " << page;
    return {};
  }

  TempDir directory;
};

TEST_F(PdfPrintJobTest, EachJobIsAFileNamedByItsTimeAndKind) {
  Print("checks\r\n", PrintJobKind::kChecks);
  Print("register\r\n", PrintJobKind::kRegister);
  Print("second register\r\n", PrintJobKind::kRegister);
  Print("manual\r\n", PrintJobKind::kManual);
  Print("", PrintJobKind::kListing);                 // nothing printed: no file
  Print("\x1b@\r\n\f\r\n", PrintJobKind::kListing);  // codes only: no file
  EXPECT_EQ(Files(), (std::vector<std::string>{
                         "2026-12-23_151204_checks.pdf", "2026-12-23_151204_manual.pdf",
                         "2026-12-23_151204_register-2.pdf", "2026-12-23_151204_register.pdf"}));
  EXPECT_EQ(PdfPageLines(directory.PathOf("2026-12-23_151204_register-2.pdf"), 1, 7.2),
            (std::vector<std::string>{"second register"}));
}

TEST_F(PdfPrintJobTest, TheTextStandsInItsColumnsAtTenAndSeventeenToTheInch) {
  const std::string pdf = Print(
      "NORMAL   TENTH\r\n\x0f"
      "CONDENSE TENTH\x12\r\n\r\nLAST\r\n");
  const std::vector<PdfWord> words = PdfWords(pdf);
  const double left = 18;  // a quarter inch
  EXPECT_NEAR(WordOf(words, 1, "NORMAL").left, left, 0.01);
  EXPECT_NEAR(WordOf(words, 1, "CONDENSE").left, left, 0.01);
  // Both "TENTH"s start in column 10 (x.0 is column 1), each at its own pitch.
  std::vector<double> tenths;
  for (const PdfWord& word : words) {
    if (word.text == "TENTH") tenths.push_back(word.left);
  }
  ASSERT_EQ(tenths.size(), 2u);
  EXPECT_NEAR(tenths[0], left + 9 * 72 / 10.0, 0.01);
  EXPECT_NEAR(tenths[1], left + 9 * 72 / 17.0, 0.01);
  // Six lines to the inch.
  EXPECT_NEAR(WordOf(words, 1, "LAST").top - WordOf(words, 1, "NORMAL").top, 36, 0.01);
}

// Every glyph of the code page, in each of the four faces, reads back from the file as the
// character it stands for, wherever it falls in the page's text.
TEST_F(PdfPrintJobTest, EveryGlyphOfTheCodePageReadsBackInEveryFace) {
  std::string glyphs;
  for (int byte = 0x21; byte < 0xFF; ++byte) {
    if (byte != 0x7F) glyphs += static_cast<char>(byte);
  }
  const char* const faces[] = {"", "\x1b" "E", "\x0f", "\x1b" "E\x0f"};
  std::string job;
  std::vector<std::string> expected;
  for (const char* face : faces) {
    for (std::size_t at = 0; at < glyphs.size(); at += 60) {
      job += std::string("\x1b@") + face + glyphs.substr(at, 60) + "\r\n";
      expected.push_back(Cp437ToUtf8(glyphs.substr(at, 60)));
    }
  }
  std::vector<std::string> read;
  for (const PdfWord& word : PdfWords(Print(job))) read.push_back(word.text);
  EXPECT_EQ(read, expected);
}

// A blank between two words (drawn as the face's space) and a wider gap both leave the next
// word in its column, at either pitch and weight.
TEST_F(PdfPrintJobTest, WordsAfterOneBlankOrMoreStandInTheirColumnsInEveryFace) {
  struct Face {
    const char* codes;
    double pitch;
  };
  const Face faces[] = {{"", 10}, {"\x1b" "E", 10}, {"\x0f", 17}, {"\x1b" "E\x0f", 17}};
  std::string job;
  for (const Face& face : faces) job += std::string("\x1b@") + face.codes + "AB C  D\r\n";
  // In the order of the lines, each from the left: pdftotext may take words in columns.
  std::vector<PdfWord> words = PdfWords(Print(job));
  std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
    return std::pair(a.top, a.left) < std::pair(b.top, b.left);
  });
  ASSERT_EQ(words.size(), 3 * std::size(faces));
  for (std::size_t n = 0; n < std::size(faces); ++n) {
    const double column = 72 / faces[n].pitch;
    const struct {
      const char* text;
      int column;
    } expected[] = {{"AB", 0}, {"C", 3}, {"D", 6}};
    for (std::size_t w = 0; w < std::size(expected); ++w) {
      const PdfWord& word = words[3 * n + w];
      EXPECT_EQ(word.text, expected[w].text) << "face " << n;
      EXPECT_NEAR(word.left, 18 + expected[w].column * column, 0.01) << word.text << " face " << n;
    }
  }
}

TEST_F(PdfPrintJobTest, BoldTextIsInTheBoldFace) {
  // The embedded fonts are named in the file as they are: a bold face only where bold was on.
  const std::string plain =
      directory.ReadFile(Print("plain\r\n").substr(directory.Path().size() + 1));
  EXPECT_EQ(plain.find("DejaVuSansMono-Bold"), std::string::npos);
  const std::string bold = directory.ReadFile(Print("\x1b"
                                                    "Ebold\x1b"
                                                    "F\r\n")
                                                  .substr(directory.Path().size() + 1));
  EXPECT_NE(bold.find("DejaVuSansMono-Bold"), std::string::npos);
}

TEST_F(PdfPrintJobTest, ChecksGoOneToASheetCheckFirstAndMoveByTheOffset) {
  // Two forms of 42 lines: three lines of feed, the voucher's 21, then the check's own.
  std::string job = "\x1b@\r\n\r\n\r\n";
  for (int check = 1; check <= 2; ++check) {
    for (int line = 1; line <= 42; ++line) {
      if (line == 2) job += "VOUCHER" + std::to_string(check);
      if (line == 35) job += "PAYEE" + std::to_string(check);
      job += "\r\n";
    }
  }
  const PdfSettings moved = PdfOn({.right = 7.2, .down = -72 / 25.4 * 2});
  const std::string plain = Print(job, PrintJobKind::kChecks);
  const std::string offset = Print(job, PrintJobKind::kChecks, moved);
  ASSERT_EQ(PdfPageCount(plain), 2);
  const std::vector<PdfWord> at = PdfWords(plain);
  const std::vector<PdfWord> shifted = PdfWords(offset);
  for (int page : {1, 2}) {
    const std::string n = std::to_string(page);
    const PdfWord payee = WordOf(at, page, "PAYEE" + n);
    const PdfWord voucher = WordOf(at, page, "VOUCHER" + n);
    // The payee line 2 inches down the check, the voucher's first text line just below the
    // perforation at 3 1/2 inches.
    EXPECT_NEAR(payee.top, 144, 3) << page;
    EXPECT_GT(voucher.top, 252) << page;
    EXPECT_LT(voucher.top, 252 + 12) << page;
    for (const PdfWord& word : {payee, voucher}) {
      const PdfWord there = WordOf(shifted, page, word.text);
      EXPECT_NEAR(there.left - word.left, 7.2, 0.01) << word.text;
      EXPECT_NEAR(there.top - word.top, -72 / 25.4 * 2, 0.01) << word.text;
    }
  }
  // The offset is for checks only.
  const std::string report = Print("REPORT\r\n", PrintJobKind::kReport, moved);
  EXPECT_NEAR(WordOf(PdfWords(report), 1, "REPORT").left, 18, 0.01);
}

TEST_F(PdfPrintJobTest, AJobGivenUpWithoutCloseKeepsTheFinishedPages) {
  std::string path;
  {
    PdfPrintJob job(directory.Path(), PrintJobKind::kReport, PdfOn(), kOpenedAt);
    job.Write("FIRST\r\n\fSECOND");
    path = job.Path();
  }
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(PdfPageCount(path), 1);
  EXPECT_EQ(PdfPageLines(path, 1, 7.2), (std::vector<std::string>{"FIRST"}));
}

// A job of many pages (drawn a few at a time away from the program's thread) has them all, in
// the order they were printed, whether it was closed or given up.
TEST_F(PdfPrintJobTest, EveryPageOfALongJobComesInItsOrder) {
  constexpr int kPages = 27;
  std::string job;
  std::vector<std::pair<int, std::string>> expected;
  for (int page = 1; page <= kPages; ++page) {
    job += "PAGE-" + std::to_string(page) + "\r\n\f";
    expected.emplace_back(page, "PAGE-" + std::to_string(page));
  }
  for (const bool closed : {true, false}) {
    std::string path;
    {
      PdfPrintJob printJob(directory.Path(), PrintJobKind::kReport, PdfOn(), kOpenedAt);
      printJob.Write(job);
      if (closed) printJob.Close();
      path = printJob.Path();
    }
    std::vector<std::pair<int, std::string>> read;
    for (const PdfWord& word : PdfWords(path)) read.emplace_back(word.page, word.text);
    EXPECT_EQ(read, expected) << (closed ? "closed" : "given up");
  }
}

// A document that cannot be written fails as it finishes, with the disk's own error; one given
// up throws nothing.
TEST(PdfDocumentTest, ADiskThatIsFullFailsTheDocumentAtItsFinish) {
  const MonospacedFont font;
  const PrintedForm form{{.row = 0, .position = 0, .byte = 'A', .bold = true}};
  for (const bool finished : {true, false}) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    std::optional<ErrorCode> failure;
    {
      PdfDocument document(full, "/dev/full", font, SheetKind::kPlainPaper, {});
      document.AddPage(form);
      failure = FailureOf([&] {
        if (finished) document.Finish();
      });
    }
    EXPECT_EQ(failure, finished ? std::optional(ErrorCode::DiskFull) : std::nullopt);
  }
}

// For its life, fontconfig's list of fonts is one made of copies of DejaVu Sans Mono in a folder
// of its own, whose files are then taken away: as a system upgrade may take them from under a
// program that has read the list.
class FontFilesGoneAfterListing {
 public:
  FontFilesGoneAfterListing() {
    std::vector<std::string> copies;
    for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
      FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, MonospacedFont::kFamily,
                                         FC_WEIGHT, FcTypeInteger, weight, nullptr);
      FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
      FcDefaultSubstitute(wanted);
      FcResult result = FcResultNoMatch;
      FcPattern* found = FcFontMatch(nullptr, wanted, &result);
      FcChar8* file = nullptr;
      if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        const std::filesystem::path original(reinterpret_cast<const char*>(file));
        copies.push_back(fonts_.PathOf(original.filename().string()));
        std::filesystem::copy_file(original, copies.back());
      }
      if (found != nullptr) FcPatternDestroy(found);
      FcPatternDestroy(wanted);
    }
    fonts_.WriteFile("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts_.Path() +
                                       "</dir><cachedir>" + fonts_.PathOf("cache") +
                                       "</cachedir></fontconfig>\n");
    FcConfigParseAndLoad(
        listing_, reinterpret_cast<const FcChar8*>(fonts_.PathOf("fonts.conf").c_str()), FcTrue);
    FcConfigBuildFonts(listing_);
    FcConfigSetCurrent(listing_);
    for (const std::string& copy : copies) std::filesystem::remove(copy);
  }
  ~FontFilesGoneAfterListing() {
    FcConfigSetCurrent(previous_);
    FcConfigDestroy(previous_);
    FcConfigDestroy(listing_);
  }
  FontFilesGoneAfterListing(const FontFilesGoneAfterListing&) = delete;
  FontFilesGoneAfterListing& operator=(const FontFilesGoneAfterListing&) = delete;

 private:
  TempDir fonts_;
  FcConfig* previous_ = FcConfigReference(nullptr);
  FcConfig* listing_ = FcConfigCreate();
};

// A font that fontconfig still lists but whose glyphs cannot be read makes no blank PDF: the job
// finds the printer unavailable, as without the font, and makes no file.
TEST_F(PdfPrintJobTest, AFontWhoseFilesAreGoneLeavesThePrinterUnavailable) {
  FontFilesGoneAfterListing gone;
  EXPECT_EQ(FailureOf([&] { Print("TEXT\r\n"); }), ErrorCode::DeviceUnavailable);
  EXPECT_EQ(Files(), std::vector<std::string>{});
}

// A print command that keeps its arguments, one a line, and a copy of the file it was given.
class PrintCommandTest : public PdfPrintJobTest {
 protected:
  PrintCommandTest() {
    directory.WriteFile("print",
                        "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n"
                        "cp \"$2\" \"$0.pdf\" || exit 9\nexit \"$1\"\n");
    ::chmod(directory.PathOf("print").c_str(), 0755);
  }
  static PdfSettings Command(std::vector<std::string> words) { return PdfOn({}, std::move(words)); }
};

TEST_F(PrintCommandTest, TheCommandGetsThePathAsAnArgumentAndTheFileGoes) {
  const std::string path =
      Print("TO PAPER\r\n", PrintJobKind::kRegister, Command({directory.PathOf("print"), "0"}));
  EXPECT_EQ(directory.ReadFile("print.args"), "0\n" + path + "\n");
  EXPECT_EQ(PdfPageLines(directory.PathOf("print.pdf"), 1, 7.2),
            (std::vector<std::string>{"TO PAPER"}));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PrintCommandTest, ACommandThatFailsLeavesTheFile) {
  struct Case {
    std::vector<std::string> command;
    ErrorCode expected;
  };
  const Case cases[] = {
      {{directory.PathOf("print"), "3"}, ErrorCode::DeviceFault},
      {{directory.PathOf("no-such-command")}, ErrorCode::DeviceUnavailable},
  };
  for (const Case& c : cases) {
    PdfPrintJob job(directory.Path(), PrintJobKind::kReport, Command(c.command), kOpenedAt);
    job.Write("KEPT\r\n");
    EXPECT_EQ(FailureOf([&] { job.Close(); }), c.expected) << c.command.front();
    EXPECT_EQ(PdfPageLines(job.Path(), 1, 7.2), (std::vector<std::string>{"KEPT"}));
  }
}

}  // namespace
}  // namespace duebook
