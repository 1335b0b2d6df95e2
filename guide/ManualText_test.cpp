/*
 * Checks the manual reader on small texts, then the two compiled-in parts for their page layout,
 * line form and size. The tests of the parts share Parts, which pairs each text with its expected
 * page identifiers and line counts, and LinesOf, which splits a text without using ManualReader.
 * Splitting it separately keeps lines behind an early "END" in view, where a loop over Next would
 * stop.
 */
#include "guide/ManualText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace duebook {
namespace {

TEST(ManualReaderTest, ReadsEachLineWithItsKindAndEndsAtEnd) {
  // "FF " with its trailing blank must come back as text, and "after" stands behind "END" so that
  // the end is seen to come from the marker and not from running out of text.
  ManualReader reader("Header\n\nFF\nFF \n  text\nEND\nafter\n");
  const std::vector<std::pair<ManualLineKind, std::string_view>> expected = {
      {ManualLineKind::kText, "Header"}, {ManualLineKind::kText, ""},
      {ManualLineKind::kPageEnd, "FF"},  {ManualLineKind::kText, "FF "},
      {ManualLineKind::kText, "  text"}, {ManualLineKind::kEnd, "END"},
  };
  for (const auto& [kind, text] : expected) {
    const ManualLine line = reader.Next();
    EXPECT_EQ(line.kind, kind) << text;
    EXPECT_EQ(line.text, text);
  }
  reader.Rewind();
  EXPECT_EQ(reader.Next().text, "Header");
}

TEST(ManualReaderTest, ATextWithoutItsEndLineEndsAllTheSame) {
  // "one" and "one\n" must read alike: both leave the position at 4, which is past the end of
  // either text.
  for (std::string_view text : {"", "one", "one\n"}) {
    ManualReader reader(text);
    ManualLine line = reader.Next();
    if (!text.empty()) {
      EXPECT_EQ(line.text, "one");
      line = reader.Next();
    }
    EXPECT_EQ(line.kind, ManualLineKind::kEnd) << text;
    EXPECT_EQ(reader.Next().kind, ManualLineKind::kEnd);  // and stays there
  }
}

// The structure every part of the manual keeps, checked on the text as it is compiled in.
struct PartCase {
  const char* name;
  std::string_view text;
  std::vector<std::string> pageIds;
  int lines;  // of the description of the manual; the text stays close to them
  int emptyLines;
};

std::vector<PartCase> Parts() {
  return {
      {"part one",
       ManualPartOne(),
       {"I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8", "1-1", "1-2", "1-3", "1-4", "2-1",
        "2-2", "3-1", "3-2"},
       // As described, with the page on error numbers (I-8) added.
       743 + 45,
       186 + 5},
      {"part two",
       ManualPartTwo(),
       {"4-1", "4-2", "4-3", "5-1", "5-2", "6-1", "6-2", "6-3", "7-1", "7-2", "7-3"},
       498,
       93},
  };
}

// A final line feed adds no empty line: "END\n" gives just "END", because the loop stops once at
// reaches the size.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// "Brindlewood" at the left, "User Instructions" in the middle, "Page " and the page's
// identifier from column 63.
const std::regex kHeader(R"(Brindlewood {19}User Instructions {15}Page ([I1-7]-[1-9]))");
// Looser than kHeader in its blanks and digits, so a header with wrong spacing, which falls
// through to the text branch, is still noticed there.
const std::regex kAnyPageId(R"(Page +[I1-9]-[0-9])");

TEST(ManualTextTest, EveryPageOpensWithItsHeaderAndEndsWithFF) {
  for (const PartCase& part : Parts()) {
    SCOPED_TRACE(part.name);
    const std::vector<std::string> lines = LinesOf(part.text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "END");
    // LinesOf gives the same lines with or without the last line feed, so that one is checked on
    // the text itself.
    EXPECT_TRUE(part.text.ends_with("END\n"));

    std::vector<std::string> ids;
    bool inPage = false;  // a header has been seen since the last "FF"
    bool pageHasText = false;
    // Stops before the last line, the "END" checked above, which belongs to no page.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::string& line = lines[i];
      std::smatch header;
      if (line == "FF") {
        EXPECT_TRUE(inPage) << "FF without a page before line " << i + 1;
        EXPECT_TRUE(pageHasText) << "an empty page before line " << i + 1;
        inPage = pageHasText = false;
      } else if (std::regex_match(line, header, kHeader)) {
        EXPECT_FALSE(inPage) << "a second header in one page at line " << i + 1;
        ids.push_back(header[1]);
        // Stays set until the next "FF", so a second header or a missing "FF" shows up as an
        // error.
        inPage = true;
      } else if (!line.empty()) {
        EXPECT_TRUE(inPage) << "text before the header at line " << i + 1 << ": " << line;
        EXPECT_FALSE(std::regex_search(line, kAnyPageId)) << "line " << i + 1 << ": " << line;
        pageHasText = true;
      }
    }
    EXPECT_FALSE(inPage) << "the last page lacks its FF";
    EXPECT_EQ(ids, part.pageIds);
  }
}

TEST(ManualTextTest, LinesArePlainTextOfAtMostSeventySixCharacters) {
  for (const PartCase& part : Parts()) {
    SCOPED_TRACE(part.name);
    const std::vector<std::string> lines = LinesOf(part.text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      EXPECT_LE(line.size(), 76u) << "line " << i + 1 << ": " << line;
      // A byte above 127 fails whether char is signed or not: it is either negative or greater
      // than '~'.
      for (char c : line) {
        // No tab (it would list in another column than it prints), no carriage return, and
        // nothing outside printable ASCII.
        EXPECT_TRUE(c >= ' ' && c <= '~') << "line " << i + 1 << ": " << line;
      }
      EXPECT_FALSE(!line.empty() && line.back() == ' ') << "trailing blank at line " << i + 1;
    }
  }
}

TEST(ManualTextTest, EachPartIsCloseToItsPlannedSize) {
  for (const PartCase& part : Parts()) {
    SCOPED_TRACE(part.name);
    const std::vector<std::string> lines = LinesOf(part.text);
    int empty = 0;
    for (const std::string& line : lines) empty += line.empty() ? 1 : 0;
    // The cast keeps the difference signed, as an unsigned one would wrap when the text is shorter
    // than planned. The tolerance is a tenth, rounded down: for part two 498 / 10 = 49, so 449 to
    // 547 lines pass.
    EXPECT_LE(std::abs(static_cast<int>(lines.size()) - part.lines), part.lines / 10)
        << lines.size() << " lines";
    // A third is allowed here: 93 / 3 = 31 lets part two have 62 to 124 empty lines.
    EXPECT_LE(std::abs(empty - part.emptyLines), part.emptyLines / 3) << empty << " empty lines";
  }
}

}  // namespace
}  // namespace duebook
