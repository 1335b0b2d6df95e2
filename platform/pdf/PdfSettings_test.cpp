/*
 * Checks how the PDF settings are read, first through the two parsers alone and then through the
 * environment. The parser tests pass text straight to ParseCheckOffset and CommandWords. The
 * environment tests set the variables through ScopedVariable objects that last for one case, then
 * compare the settings or the error code that comes back.
 */
#include "platform/pdf/PdfSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/ScopedVariable.h"

namespace duebook {
namespace {

TEST(PdfSettingsTest, CheckOffsetsInInchesAndMillimetres) {
  struct Case {
    const char* text;
    double right, down;  // points
  };
  const Case cases[] = {
      {"0.1in,-2mm", 7.2, -2 * 72 / 25.4},
      {"0,0", 0, 0},
      {" +0.5in , 25.4mm ", 36, 72},
      {"-1in,1in", -72, 72},
      {"1e-1in,0mm", 7.2, 0},
  };
  // The millimetre values are not exact in binary, hence the tolerance; the text is printed with a
  // failure to tell the cases apart.
  for (const Case& c : cases) {
    const SheetOffset offset = ParseCheckOffset(c.text);
    EXPECT_NEAR(offset.right, c.right, 1e-9) << c.text;
    EXPECT_NEAR(offset.down, c.down, 1e-9) << c.text;
  }
}

TEST(PdfSettingsTest, OffsetsThatCannotBeUsedAreRefused) {
  // The refusals come from different steps: "0.1in;0.1in" has no comma, "0.1cm" has an unknown
  // unit, "1.1in" is 79.2 points and "-26mm" about -73.7, past the limit of 72, and "1in,2in,3in"
  // leaves "in,3in" as the second unit.
  for (const char* text : {"", "0.1in", "0.1,0.1in", "0.1cm,0", "in,0", "1.1in,0", "0,-26mm",
                           "+-1mm,0", "nan,0", "inf in,0", "0.1in;0.1in", "1in,2in,3in"}) {
    EXPECT_THROW(ParseCheckOffset(text), std::invalid_argument) << text;
  }
}

TEST(PdfSettingsTest, ACommandIsWordsThatNoShellReads) {
  EXPECT_EQ(CommandWords("  lp\t-d  office "), (std::vector<std::string>{"lp", "-d", "office"}));
  EXPECT_EQ(CommandWords("lp 'a b' $(rm) ;x"),
            (std::vector<std::string>{"lp", "'a", "b'", "$(rm)", ";x"}));
  EXPECT_TRUE(CommandWords(" \t ").empty());
}

TEST(PdfSettingsTest, TheEnvironmentTurnsThePdfDestinationOn) {
  struct Case {
    const char* printTo;
    const char* offset;
    const char* command;
    bool enabled;
    double right;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {nullptr, "garbage", "lp", false, 0, {}},  // nothing else is read while it is off
      {"", nullptr, nullptr, false, 0, {}},
      {"pdf", nullptr, nullptr, true, 0, {}},
      {"pdf", "0.5in,0", "lp -d office", true, 36, {"lp", "-d", "office"}},
  };
  for (const Case& c : cases) {
    ScopedVariable printTo("DUEBOOK_PRINT_TO", c.printTo);
    ScopedVariable offset("DUEBOOK_CHECK_OFFSET", c.offset);
    ScopedVariable command("DUEBOOK_PDF_COMMAND", c.command);
    const PdfSettings settings = PdfSettingsFromEnvironment();
    EXPECT_EQ(settings.enabled, c.enabled);
    // An exact comparison works because 0.5 * 72 is exactly 36 in binary.
    EXPECT_EQ(settings.checkOffset.right, c.right);
    EXPECT_EQ(settings.command, c.words);
  }
}

TEST(PdfSettingsTest, AValueThatCannotBeUsedMakesThePrinterUnavailable) {
  struct Case {
    const char* printTo;
    const char* offset;
  };
  // The destination is compared with its case, so "PDF" is refused like any other word. "2in,0"
  // passes that check and fails later as 144 points, which covers the change from
  // std::invalid_argument to PlatformError. The command needs no value, as each case throws before
  // it is read.
  for (const Case& c : {Case{"PDF", nullptr}, Case{"lpt1", nullptr}, Case{"pdf", "2in,0"}}) {
    ScopedVariable printTo("DUEBOOK_PRINT_TO", c.printTo);
    ScopedVariable offset("DUEBOOK_CHECK_OFFSET", c.offset);
    EXPECT_EQ(FailureOf([] { PdfSettingsFromEnvironment(); }), ErrorCode::DeviceUnavailable)
        << c.printTo;
  }
}

}  // namespace
}  // namespace duebook
