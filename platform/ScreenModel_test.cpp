/*
 * Drives the screen model through its public calls and reads back cells, colours, cursor and
 * generation. Each test starts from a newly constructed screen, so expectations may rely on blank
 * cells in attribute 0x07 and a cursor at (1, 1). The cases centre on the edges: the wrap after
 * column 80, the scroll after row 25 and positions just outside the grid.
 */
#include "platform/ScreenModel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/ScreenReading.h"

namespace duebook {
namespace {

class ScreenModelTest : public ::testing::Test {
 protected:
  ScreenModel screen;
};

TEST_F(ScreenModelTest, WriteAdvancesTheCursorInTheCurrentColours) {
  screen.SetColours(14, 1);
  screen.Locate(5, 10);
  screen.Write("abc");
  EXPECT_EQ(screen.CursorRow(), 5);
  EXPECT_EQ(screen.CursorColumn(), 13);
  EXPECT_EQ(TextAt(screen, 5, 9, 5), " abc ");
  // Background 1 goes in the high nibble and foreground 14 in the low one, giving 0x1E. The cell
  // behind the text keeps the attribute it got at construction.
  EXPECT_EQ(screen.At(5, 10), (Cell{'a', 0x1E}));
  EXPECT_EQ(screen.At(5, 13), (Cell{' ', 0x07}));
}

TEST_F(ScreenModelTest, ColoursAreTakenModulo16) {
  // 17 & 15 is 1 and 20 & 15 is 4.
  screen.SetColours(17, 20);
  EXPECT_EQ(screen.Foreground(), 1);
  EXPECT_EQ(screen.Background(), 4);
}

TEST_F(ScreenModelTest, FillingColumn80WrapsOnlyWithTheNextByte) {
  screen.Locate(3, 79);
  screen.Write("xy");
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 81);
  EXPECT_EQ(TextAt(screen, 4, 1, 1), " ");
  screen.Write("z");
  EXPECT_EQ(TextAt(screen, 3, 79, 2), "xy");
  EXPECT_EQ(TextAt(screen, 4, 1, 1), "z");
  EXPECT_EQ(screen.CursorRow(), 4);
  EXPECT_EQ(screen.CursorColumn(), 2);
}

TEST_F(ScreenModelTest, WritingPastRow25ScrollsUpOneRow) {
  screen.Write("top");
  screen.Locate(2, 1);
  screen.Write("second");
  screen.SetColours(2, 3);
  screen.Locate(25, 80);
  // A fills the last cell without scrolling. B then forces the scroll, which lifts "second" from
  // row 2 to row 1 and A to row 24, before B lands in column 1 of the new row.
  screen.Write("AB");
  EXPECT_EQ(TextAt(screen, 1, 1, 6), "second");
  EXPECT_EQ(TextAt(screen, 24, 80, 1), "A");
  EXPECT_EQ(TextAt(screen, 25, 1, 2), "B ");
  EXPECT_EQ(ColoursAt(screen, 25, 2), std::make_pair(2, 3));  // the new row is blank in them
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 2);
  screen.NewLine();
  EXPECT_EQ(TextAt(screen, 24, 1, 2), "B ");
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST_F(ScreenModelTest, ClearBlanksEveryCellInTheCurrentColoursAndHomesTheCursor) {
  screen.Locate(10, 10);
  screen.Write("text");
  screen.SetColours(15, 4);
  screen.Clear();
  EXPECT_TRUE(ScreenIsBlank(screen));
  EXPECT_TRUE(RowHasColours(screen, 1, 1, 80, {15, 4}));
  EXPECT_TRUE(RowHasColours(screen, 25, 1, 80, {15, 4}));
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST_F(ScreenModelTest, LocateOutsideTheScreenIsAnIllegalFunctionCall) {
  screen.Locate(7, 8);
  const std::pair<int, int> outside[] = {{0, 1}, {26, 1}, {1, 0}, {1, 81}, {-1, -1}};
  for (const auto& [row, column] : outside) {
    const int r = row, c = column;  // a lambda may not capture a structured binding in C++20
    EXPECT_EQ(FailureOf([&] { screen.Locate(r, c); }), ErrorCode::IllegalFunctionCall)
        << r << "," << c;
  }
  // The five refused calls left the cursor at the last accepted position.
  EXPECT_EQ(screen.CursorRow(), 7);
  EXPECT_EQ(screen.CursorColumn(), 8);
  screen.Locate(25, 80);
  screen.Locate(1, 1);
}

TEST_F(ScreenModelTest, RowTextShowsEveryByteAsItsGlyph) {
  screen.Locate(2, 1);
  screen.Write("\xC9\xCD\x01");
  // The explicit length keeps the leading zero byte, which would otherwise end the string at once.
  screen.Write(std::string("\0\x1B", 2));
  EXPECT_EQ(screen.RowBytes(2).size(), 80u);
  // Five bytes were written, the zero byte showing as a blank, so 75 blanks fill the row.
  EXPECT_EQ(screen.RowText(2), "╔═☺ ←" + std::string(75, ' '));
  std::string text = screen.Text();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_NE(text.find("╔═☺"), std::string::npos);
}

TEST_F(ScreenModelTest, GenerationCountsChangesToCells) {
  auto before = screen.Generation();
  screen.Write("");
  screen.Locate(3, 3);
  EXPECT_EQ(screen.Generation(), before);
  screen.Write("x");
  // Only growth is checked, not a step of one: a write that also scrolls raises the counter more
  // than once.
  EXPECT_GT(screen.Generation(), before);
  before = screen.Generation();
  screen.Clear();
  EXPECT_GT(screen.Generation(), before);
}

}  // namespace
}  // namespace duebook
