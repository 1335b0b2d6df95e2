/*
 * Checks how a terminal's abilities become a colour depth and how each depth draws a PC attribute
 * byte. Curses is never started, as the functions under test only compute numbers. The 8 and 16
 * colour tests look up the pair StyleOf names in a map built from PairsFor, so they hold the two
 * functions to the same numbering without spelling it out. Both go through all 256 attribute
 * bytes.
 */
#include "platform/terminal/TerminalColours.h"

#include <gtest/gtest.h>
#include <ncurses.h>

#include <map>
#include <set>
#include <utility>

namespace duebook {
namespace {

// Pair numbers at kSixteen run from 1 to 256, so 256 pairs (0 to 255) are one too few and 16
// colours with 256 pairs fall back to kEight.
TEST(ColourDepthTest, FollowsWhatTheTerminalOffers) {
  struct Case {
    bool hasColours;
    int colours;
    int pairs;
    ColourDepth expected;
  } cases[] = {
      {false, 0, 0, ColourDepth::kNone},         {true, 8, 64, ColourDepth::kEight},
      {true, 256, 65536, ColourDepth::kSixteen}, {true, 16, 256, ColourDepth::kEight},
      {true, 8, 256, ColourDepth::kEight},       {true, 2, 4, ColourDepth::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColourDepthFor(c.hasColours, c.colours, c.pairs), c.expected)
        << c.colours << " colours, " << c.pairs << " pairs";
  }
}

// Bit 3 adds 8 to the translated dark colour: 12 is 8 + 4, and 4 is red, so it gives COLOR_RED +
// 8.
TEST(CursesColourTest, MapsThePcPaletteOntoCursesColours) {
  const std::pair<int, short> cases[] = {
      {0, COLOR_BLACK},      {1, COLOR_BLUE},     {2, COLOR_GREEN},    {3, COLOR_CYAN},
      {4, COLOR_RED},        {5, COLOR_MAGENTA},  {6, COLOR_YELLOW},   {7, COLOR_WHITE},
      {8, COLOR_BLACK + 8},  {9, COLOR_BLUE + 8}, {12, COLOR_RED + 8}, {14, COLOR_YELLOW + 8},
      {15, COLOR_WHITE + 8},
  };
  for (auto [pc, curses] : cases) EXPECT_EQ(CursesColourOf(pc), curses) << "PC colour " << pc;
}

// The colours each pair number stands for: what init_pair is given, and pair 0 as curses
// fixes it (white on black at depth kEight).
std::map<short, std::pair<short, short>> PairColours(ColourDepth depth) {
  std::map<short, std::pair<short, short>> colours;
  // Set before the loop, so that a pair 0 in the list would be reported as given twice.
  if (depth == ColourDepth::kEight) colours[0] = {COLOR_WHITE, COLOR_BLACK};
  for (const ColourPair& pair : PairsFor(depth)) {
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function with a
    // result cannot do.
    EXPECT_TRUE(colours.emplace(pair.number, std::pair{pair.foreground, pair.background}).second)
        << "pair " << pair.number << " given twice";
  }
  return colours;
}

TEST(CellStyleTest, SixteenColoursShowEveryAttributeExactly) {
  const auto colours = PairColours(ColourDepth::kSixteen);
  for (int attribute = 0; attribute < 256; ++attribute) {
    const CellStyle style = StyleOf(static_cast<std::uint8_t>(attribute), ColourDepth::kSixteen);
    ASSERT_NE(style.pair, 0) << "pair 0 would take the terminal's own default colours";
    // Stops the test here, as at() would throw on a missing pair.
    ASSERT_TRUE(colours.contains(style.pair)) << "attribute " << attribute;
    EXPECT_EQ(colours.at(style.pair).first, CursesColourOf(attribute & 15)) << attribute;
    EXPECT_EQ(colours.at(style.pair).second, CursesColourOf(attribute >> 4)) << attribute;
    EXPECT_EQ(style.attributes, 0u) << attribute;
  }
}

TEST(CellStyleTest, EightColoursDrawBrightForegroundsBoldWithin64Pairs) {
  const auto colours = PairColours(ColourDepth::kEight);
  // PairsFor gives 63 pairs, and pair 0 makes the 64th.
  EXPECT_EQ(colours.size(), 64u);
  for (int attribute = 0; attribute < 256; ++attribute) {
    const CellStyle style = StyleOf(static_cast<std::uint8_t>(attribute), ColourDepth::kEight);
    ASSERT_GE(style.pair, 0);
    ASSERT_LT(style.pair, 64) << attribute;
    EXPECT_EQ(colours.at(style.pair).first, CursesColourOf(attribute & 7)) << attribute;
    // The background's bright bit is dropped, so 0xF0 is looked up as black on colour 7.
    EXPECT_EQ(colours.at(style.pair).second, CursesColourOf((attribute >> 4) & 7)) << attribute;
    EXPECT_EQ(style.attributes, (attribute & 8) != 0 ? static_cast<unsigned>(A_BOLD) : 0u)
        << attribute;
  }
}

TEST(CellStyleTest, WithoutColoursBackgroundsReverseAndBrightIsBold) {
  const struct {
    std::uint8_t attribute;
    unsigned expected;
  } cases[] = {
      {0x07, 0},
      {0x0F, static_cast<unsigned>(A_BOLD)},
      {0x70, static_cast<unsigned>(A_REVERSE)},  // the colour schemes' highlights
      {0xF0, static_cast<unsigned>(A_REVERSE)},
      {0x47, static_cast<unsigned>(A_REVERSE)},
      {0x1F, static_cast<unsigned>(A_BOLD | A_REVERSE)},
  };
  for (const auto& c : cases) {
    // For 0x1F, foreground 15 has bit 3 set, giving bold, and background 1 is not black, giving
    // reverse. The parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(StyleOf(c.attribute, ColourDepth::kNone), (CellStyle{0, c.expected}))
        << static_cast<int>(c.attribute);
  }
}

}  // namespace
}  // namespace duebook
