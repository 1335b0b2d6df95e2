#include "platform/ScreenDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/ScreenReading.h"

namespace duebook {
namespace {

class ScreenDeviceTest : public ::testing::Test {
 protected:
  ScreenModel screen;
  ScreenDeviceChannel channel{screen};
};

TEST_F(ScreenDeviceTest, CarriageReturnAndLineFeedMoveLikeATeletype) {
  channel.Write("ab\r\ncd");
  EXPECT_EQ(TextAt(screen, 1, 1, 3), "ab ");
  EXPECT_EQ(TextAt(screen, 2, 1, 3), "cd ");
  channel.Write("\nef");  // a line feed alone keeps the column
  EXPECT_EQ(TextAt(screen, 3, 1, 5), "  ef ");
  channel.Write("\rX");  // a carriage return alone goes back over the row
  EXPECT_EQ(TextAt(screen, 3, 1, 5), "X ef ");
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 2);
}

TEST_F(ScreenDeviceTest, LongLinesWrapAtColumn80) {
  channel.Write(std::string(85, 'x') + "\r\n");
  EXPECT_EQ(TextAt(screen, 2, 1, 6), "xxxxx ");
  // A line of exactly 80 characters and its line end take one row, not two.
  channel.Write(std::string(80, 'y') + "\r\nnext");
  EXPECT_EQ(screen.RowBytes(3), std::string(80, 'y'));
  EXPECT_EQ(TextAt(screen, 4, 1, 4), "next");
}

TEST_F(ScreenDeviceTest, LineFeedOnTheLastRowScrolls) {
  channel.Write("first");
  screen.Locate(25, 1);
  channel.Write("last\r\nnew");
  EXPECT_EQ(TextAt(screen, 1, 1, 5), "     ");
  EXPECT_EQ(TextAt(screen, 24, 1, 4), "last");
  EXPECT_EQ(TextAt(screen, 25, 1, 4), "new ");
}

TEST_F(ScreenDeviceTest, EachLineFeedReportsTheScreenWithTheLineOnIt) {
  std::vector<std::string> reported;  // rows 1, 2 and 24 at each report
  screen.onDeviceLine = [&] {
    reported.push_back(TextAt(screen, 1, 1, 5) + "|" + TextAt(screen, 2, 1, 5) + "|" +
                       TextAt(screen, 24, 1, 5));
  };
  channel.Write("one\r\ntwo");
  EXPECT_EQ(reported, std::vector<std::string>{"one  |     |     "});
  // A carriage return or a line wrapped at column 80 ends no line.
  channel.Write("\r" + std::string(85, 'x'));
  EXPECT_EQ(reported.size(), 1u);
  channel.Write("\r\n");
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[1], "one  |xxxxx|     ");
  // At the bottom the report comes after the scroll.
  screen.Locate(25, 1);
  channel.Write("last\n");
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_EQ(reported[2], "xxxxx|xxxxx|last ");
}

TEST_F(ScreenDeviceTest, PrinterCodesShowAsGlyphs) {
  channel.Write("\x1B\x45\f\t!");  // ESC E, form feed, tab
  EXPECT_EQ(TextAt(screen, 1, 1, 5), "←E♀○!");
  EXPECT_EQ(screen.CursorColumn(), 6);
  channel.Close();
}

}  // namespace
}  // namespace duebook
