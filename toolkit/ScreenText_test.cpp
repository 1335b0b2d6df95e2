/*
 * Draws on a headless screen and reads the cells, colours and cursor back. Positions are checked
 * at their edges: the last blanked column and the one beside it, the widest text that still fits,
 * the column right of the frame. TextAt gives the box characters back as UTF-8, so the expected
 * lines are written in that form and not as code page 437 bytes.
 */
#include "toolkit/ScreenText.h"

#include <gtest/gtest.h>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

class ScreenTextTest : public ::testing::Test {
 protected:
  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kPayEdit)};
  ScreenModel& screen = machine.screen;
};

TEST_F(ScreenTextTest, CentreTextTakesTheIntegerPartOfHalfTheRest) {
  struct Case {
    std::size_t length;
    int column;
  };
  // 38 leaves 42 / 2 = 21 exactly, while 45 and 1 leave halves, 17.5 and 39.5, that are cut. 78 is
  // the longest text that still starts on the screen.
  for (Case c : {Case{38, 21}, Case{45, 17}, Case{0, 40}, Case{1, 39}, Case{78, 1}}) {
    screen.Clear();
    CentreText(console, 5, std::string(c.length, 'x'));
    // An empty text leaves no character to look for, so only the cursor shows where it was placed.
    if (c.length > 0) {
      EXPECT_EQ(screen.At(5, c.column).ch, 'x') << c.length;
      // Column 1 has no neighbour on the left to compare.
      if (c.column > 1) {
        EXPECT_EQ(screen.At(5, c.column - 1).ch, ' ') << c.length;
      }
    }
    EXPECT_EQ(screen.CursorColumn(), c.column + static_cast<int>(c.length)) << c.length;
  }
}

TEST_F(ScreenTextTest, CentreInFrameKeepsATextAsWideAsTheInsideOffTheBorder) {
  DrawStandardFrame(console, false);
  // Plain centring would start this text at column 1, over the border.
  CentreInFrame(console, 3, std::string(77, 'x'));
  EXPECT_EQ(TextAt(screen, 3, 1, 79), "\u2551" + std::string(77, 'x') + "\u2551");
  CentreInFrame(console, 4, std::string(45, 'y'));
  EXPECT_EQ(TextAt(screen, 4, 17, 45), std::string(45, 'y'));
}

TEST_F(ScreenTextTest, TextTooLongToCentreIsAScreenPositionError) {
  // (80 - 79) / 2 = 0.5 is cut to column 0, and the screen refuses it.
  EXPECT_EQ(FailureOf([&] { CentreText(console, 5, std::string(79, 'x')); }),
            ErrorCode::IllegalFunctionCall);
}

TEST_F(ScreenTextTest, ClearAndCentreWithABlankWipesColumnsTwoTo78) {
  WriteAt(console, 24, 1, std::string(80, '#'));
  ClearAndCentre(console, 24, " ");
  EXPECT_EQ(TextAt(screen, 24, 1, 1), "#");
  EXPECT_EQ(TextAt(screen, 24, 2, 77), std::string(77, ' '));
  EXPECT_EQ(TextAt(screen, 24, 79, 2), "##");
  // The single blank is centred at 39, the integer part of 79 / 2, and the cursor stands behind
  // it.
  EXPECT_EQ(screen.CursorColumn(), 40);
}

TEST_F(ScreenTextTest, ClearMessageLineBlanksColumnsThreeTo77) {
  WriteAt(console, 24, 1, std::string(80, '#'));
  ClearMessageLine(console);
  EXPECT_EQ(TextAt(screen, 24, 1, 2), "##");
  EXPECT_EQ(TextAt(screen, 24, 3, 75), std::string(75, ' '));
  // 75 blanks from column 3 end at 77, so 78 is the first column kept.
  EXPECT_EQ(TextAt(screen, 24, 78, 3), "###");
}

TEST_F(ScreenTextTest, StandardFrameWithDividers) {
  DrawStandardFrame(console, true);
  std::string horizontal;
  // Appended piece by piece, because the character takes several bytes in UTF-8 and cannot be
  // repeated as one char.
  for (int i = 0; i < 77; ++i) horizontal += "═";
  EXPECT_EQ(TextAt(screen, 1, 1, 80), "╔" + horizontal + "╗ ");
  // The banner has 38 characters, so it starts at (80 - 38) / 2 = 21.
  EXPECT_EQ(TextAt(screen, 2, 21, 38), "Brindlewood * PERSONAL PAYABLES SYSTEM");
  EXPECT_EQ(TextAt(screen, 2, 1, 1), "║");
  EXPECT_EQ(TextAt(screen, 2, 79, 1), "║");
  // The dividers stand on rows 1 + 3 = 4 and 25 - 2 = 23.
  EXPECT_EQ(TextAt(screen, 4, 1, 79), "╠" + horizontal + "╣");
  EXPECT_EQ(TextAt(screen, 23, 1, 79), "╠" + horizontal + "╣");
  EXPECT_EQ(TextAt(screen, 25, 1, 80), "╚" + horizontal + "╝ ");
  // The frame ends at column 79; rows 1 and 25 were compared up to column 80 above.
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(TextAt(screen, row, 80, 1), " ") << row;
}

TEST_F(ScreenTextTest, FrameWithoutDividersStillHasTheBanner) {
  DrawScreenFrame(console, 1, 1, 25, 79, 0);
  EXPECT_EQ(TextAt(screen, 4, 1, 2), "║ ");
  EXPECT_EQ(TextAt(screen, 23, 78, 2), " ║");
  EXPECT_EQ(TextAt(screen, 2, 21, 11), "Brindlewood");
}

TEST_F(ScreenTextTest, FrameLeavesTheInsideAlone) {
  WriteAt(console, 10, 5, "kept");
  DrawStandardFrame(console, true);
  EXPECT_EQ(TextAt(screen, 10, 5, 4), "kept");
}

TEST_F(ScreenTextTest, TitleBoxCoversThreeRowsAndSetsTheAfterColours) {
  // Colours unlike both of the box's, so that those found at the end must come from after.
  SetColours(console, 15, 4);
  DrawTitleBox(console, "Are you REALLY SURE ? (Y/N)",
               {.row = 12, .column = 20, .box = {7, 1, -1}, .after = {7, 0, -1}});
  std::string horizontal;
  // 27 characters of text and two blanks; with its sides the box covers columns 20 to 50.
  for (int i = 0; i < 29; ++i) horizontal += "═";
  EXPECT_EQ(TextAt(screen, 12, 20, 31), "╔" + horizontal + "╗");
  EXPECT_EQ(TextAt(screen, 13, 20, 31), "║ Are you REALLY SURE ? (Y/N) ║");
  EXPECT_EQ(TextAt(screen, 14, 20, 31), "╚" + horizontal + "╝");
  EXPECT_TRUE(RowHasColours(screen, 13, 20, 50, {7, 1}));
  EXPECT_EQ(ColoursAt(screen, 13, 51), std::make_pair(7, 0));  // beside the box: untouched
  EXPECT_EQ(screen.Foreground(), 7);
  EXPECT_EQ(screen.Background(), 0);
}

}  // namespace
}  // namespace duebook
