/*
 * Runs short print jobs through PrinterCodeReader and compares the glyphs it places with a compact
 * text form. Read collects the forms that the reader hands to its callback, and Describe turns
 * them into one string, so a case is just a job and its expected text. The same table is used
 * twice, with each job whole and then cut into single bytes, to show that the reader keeps its
 * state between calls. A last test sends every byte value and looks only at which ones were drawn.
 */
#include "platform/pdf/PrinterCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Cp437.h"

namespace duebook {
namespace {

// The forms of a job as text: each run of glyphs that follow each other on a line in one
// style as "r<row>@<position>[b][c]:<glyphs>" (b bold, c condensed), forms parted by " / ".
std::string Describe(const std::vector<PrintedForm>& forms) {
  std::string text;
  for (const PrintedForm& form : forms) {
    if (!text.empty()) text += " /";
    // Starts anew with each form, so a run never continues from one form into the next.
    const PlacedGlyph* previous = nullptr;
    for (const PlacedGlyph& glyph : form) {
      // The step to the next glyph is the width of the one before it, not its own: after a
      // condensed glyph at 0 the next one belongs at 10, after a normal one at 17.
      const int width =
          previous == nullptr || !previous->condensed ? kNormalWidth : kCondensedWidth;
      const bool continues =
          previous != nullptr && glyph.row == previous->row && glyph.bold == previous->bold &&
          glyph.condensed == previous->condensed && glyph.position == previous->position + width;
      if (!continues) {
        text += " r" + std::to_string(glyph.row) + "@" + std::to_string(glyph.position) +
                (glyph.bold ? "b" : "") + (glyph.condensed ? "c" : "") + ":";
      }
      text += Cp437ToUtf8(std::string(1, static_cast<char>(glyph.byte)));
      previous = &glyph;
    }
  }
  // Each run starts with a blank, and the first is dropped here. With no forms there is nothing to
  // drop, and substr(1) of an empty string would throw.
  return text.empty() ? text : text.substr(1);
}

// The job read in pieces of pieceSize bytes (the whole job at once for 0).
std::vector<PrintedForm> Read(const std::string& job, FormSize size = {},
                              std::size_t pieceSize = 0) {
  std::vector<PrintedForm> forms;
  // The form is copied, because the reader clears its own after the callback returns.
  PrinterCodeReader reader(size, [&forms](const PrintedForm& form) { forms.push_back(form); });
  if (pieceSize == 0) {
    reader.Read(job);
  } else {
    for (std::size_t at = 0; at < job.size(); at += pieceSize) {
      // substr stops at the job's end, so the last piece may be shorter.
      reader.Read(std::string_view(job).substr(at, pieceSize));
    }
  }
  // Without this a job that does not end in a form feed would lose its last form.
  reader.Finish();
  return forms;
}

struct CodeCase {
  const char* what;
  std::string job;
  std::string forms;
  FormSize size = {};
};

const std::vector<CodeCase>& CodeCases() {
  // A literal is split after a hex escape when the next character is a hex digit, as in "\x1b"
  // "E", because the escape would otherwise take that digit in. The job with a zero byte gives its
  // length, 9, since a plain literal would end at the zero. Expected positions are sums of widths:
  // two condensed glyphs end at 20, and a width of 51 holds exactly three normal ones.
  static const std::vector<CodeCase> cases = {
      {"lines end with CR LF; the last page needs no form feed", "AB\r\nC", "r0@0:AB r1@0:C"},
      {"a blank is a gap, and so is the no-break space",
       "A B\xFF"
       "C",
       "r0@0:A r0@34:B r0@68:C"},
      {"control codes do nothing at all", std::string("A\x01\x07\x08\x09\x0B\x7F\0B", 9),
       "r0@0:AB"},
      {"bytes above 127 are their code page 437 glyphs", "\xC9\xCD\xBB \x82", "r0@0:╔═╗ r0@68:é"},
      {"ESC E and ESC F switch bold",
       "A\x1b"
       "EBC\x1b"
       "FD",
       "r0@0:A r0@17b:BC r0@51:D"},
      {"SI condenses and DC2 ends it",
       "\x0f"
       "ab\x12"
       "cd",
       "r0@0c:ab r0@20:cd"},
      {"ESC SI condenses",
       "\x1b\x0f"
       "ab",
       "r0@0c:ab"},
      {"the laser family's ESC (s17H condenses, ESC (s10H ends it", "\x1b(s17Hab\x1b(s10Hc",
       "r0@0c:ab r0@20:c"},
      {"ESC @ ends bold and condensed",
       "\x1b"
       "E\x0f"
       "a\x1b@b",
       "r0@0bc:a r0@10:b"},
      {"the laser reset at a report's end is bold on, with nothing after it",
       "\x1b(s17Hx\r\n\x1b"
       "E",
       "r0@0c:x"},
      {"other escape sequences are passed over whole", "\x1b&l0O\x1bZ\x1b*p100XA", "r0@0:A"},
      {"a form feed ends the page", "A\fB", "r0@0:A / r0@0:B"},
      {"a page with nothing printed on it is left out", "\f\r\n\fA\f\r\n\x1b@\r\n", "r0@0:A"},
      {"a carriage return alone prints over the line", "AB\rC", "r0@0:AB r0@0:C"},
      {"a line feed alone keeps the column", "AB\nC", "r0@0:AB r1@34:C"},
      {"a line wider than the paper wraps", "ABCD", "r0@0:ABC r1@0:D", {.lines = 66, .width = 51}},
      {"blanks past the width do not wrap",
       "ABC   \r\nD",
       "r0@0:ABC r1@0:D",
       {.lines = 66, .width = 51}},
      {"a line past the form's last starts a form",
       "A\r\nB\r\nC",
       "r0@0:A r1@0:B / r0@0:C",
       {.lines = 2}},
      {"a job of codes only makes no page", "\x1b@\r\n\x1b\x0f\r\n\f\r\n", ""},
  };
  return cases;
}

TEST(PrinterCodesTest, TheCodesOfEachJobAsThePrinterReadsThem) {
  for (const CodeCase& c : CodeCases()) {
    EXPECT_EQ(Describe(Read(c.job, c.size)), c.forms) << c.what;
  }
}

TEST(PrinterCodesTest, AJobReadByteByByteReadsAsAWhole) {
  for (const CodeCase& c : CodeCases()) {
    // Pieces of one byte break each escape sequence at every possible place, so an ESC, its group
    // letter and its value all arrive in separate calls.
    EXPECT_EQ(Describe(Read(c.job, c.size, 1)), c.forms) << c.what;
  }
}

TEST(PrinterCodesTest, NoControlCodeEverAppearsAsAGlyph) {
  std::string job;
  for (int b = 0; b < 256; ++b) {
    job += static_cast<char>(b);
    if (b != 0x1B) job += "x";  // what follows an ESC is its code, not text
  }
  std::set<int> drawn;
  // The job contains a form feed and wraps at the paper's width, so the drawn bytes are gathered
  // from all forms, whatever their place. The "x" put between the bytes is a glyph in its own
  // right and adds nothing unexpected to the set.
  for (const PrintedForm& form : Read(job)) {
    for (const PlacedGlyph& glyph : form) drawn.insert(glyph.byte);
  }
  std::set<int> glyphs;
  // The range leaves out the blank 0x20 and the no-break space 0xFF, which move the position but
  // place no glyph.
  for (int b = 0x21; b < 0xFF; ++b) {
    if (b != 0x7F) glyphs.insert(b);
  }
  EXPECT_EQ(drawn, glyphs);
}

}  // namespace
}  // namespace duebook
