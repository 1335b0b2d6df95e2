/*
 * Checks the exact bytes that PrintedOutput sends to a string channel: how tabs count positions,
 * how control bytes and printer codes are treated, and how held output compares with output sent
 * at once. Each test builds its own channel and output, so no position or held byte carries over.
 */
#include "toolkit/PrintedOutput.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/StringChannel.h"

namespace duebook {
namespace {

TEST(PrintedOutputTest, TabCountsEveryByteSentOnTheLine) {
  struct Case {
    const char* name;
    std::string codes;
    std::string before;
    int column;
    std::string expected;
  };
  // Column 6 needs five bytes before it: ABC gets two blanks, ABCDE none, and two code bytes with
  // AB one.
  const Case cases[] = {
      {"short line is padded", "", "ABC", 6, "ABC  X"},
      {"exactly there sends nothing", "", "ABCDE", 6, "ABCDEX"},
      {"past it starts a new line", "", "ABCDEFG", 4, "ABCDEFG\r\n   X"},
      {"printer codes take positions",
       "\x1b"
       "E",
       "AB", 6,
       "\x1b"
       "EAB X"},
      {"tab 1 at a line start", "", "", 1, "X"},
  };
  for (const Case& c : cases) {
    StringChannel channel;
    PrintedOutput out(channel);
    out.Code(c.codes).Print(c.before).Tab(c.column).Print("X");
    EXPECT_EQ(channel.sent, c.expected) << c.name;
  }
}

// Kept apart from the letter after it: a hex escape takes every hex digit that follows, so an E or
// F would become part of the number.
const std::string kEscape = "\x1b";

TEST(PrintedOutputTest, AControlByteOfATextIsSentAsABlankAndOnlyCodesGoAsTheyAre) {
  StringChannel channel;
  PrintedOutput out(channel);
  // Two code bytes and 16 of text make 18, so the tab to 20 adds one blank.
  out.Code(kEscape + "E").Print("INV-RESIZE" + kEscape + "E\f\x7f\x01\x82").Tab(20);
  out.Code("\f").EndLine();
  EXPECT_EQ(channel.sent, kEscape + "EINV-RESIZE E   \x82 \f\r\n");
}

TEST(PrintedOutputTest, TheScreenGetsNoCodesAndTheTextStandsWhereThePrinterPutsIt) {
  StringChannel screen(false);
  PrintedOutput out(screen);
  out.Code(kEscape + "E").Print("AB").Tab(6).Print("X").Code(kEscape + "F").EndLine();
  EXPECT_EQ(screen.sent, "AB X\r\n");
}

TEST(PrintedOutputTest, LineEndsRestartTheCount) {
  StringChannel channel;
  PrintedOutput out(channel);
  out.Line("first line is long").Line().Tab(3).Print("Y");
  EXPECT_EQ(channel.sent, "first line is long\r\n\r\n  Y");
}

TEST(PrintedOutputTest, ATabPastTheLineCountsFromTheNewLine) {
  StringChannel channel;
  PrintedOutput out(channel);
  // 50 bytes are past the 45 wanted, so B goes on a new line after 45 blanks; the count is then
  // 46, and one blank reaches column 48.
  out.Print(std::string(50, 'a')).Tab(46).Print("B").Tab(48).Print("C");
  EXPECT_EQ(channel.sent, std::string(50, 'a') + "\r\n" + std::string(45, ' ') + "B C");
}

TEST(PrintedOutputTest, HeldItemsGoAtSendAndCountTheirPositions) {
  StringChannel channel;
  PrintedOutput out(channel);
  // AB still counts while CD is held: four positions, so two blanks come before column 7.
  out.Print("AB").Hold().Print("CD").Tab(7).Line("E");
  EXPECT_EQ(channel.sent, "AB");
  out.Send().Tab(3).Print("F");
  EXPECT_EQ(channel.sent, "ABCD  E\r\n  F");
}

// Held items are laid out in a room of their own, which grows: a piece of many lines, with
// tabs, codes and bytes to blank or keep, goes out as the same items sent one by one.
TEST(PrintedOutputTest, AHeldPieceOfManyLinesSendsWhatTheItemsSentAloneWould) {
  const auto printLines = [](PrintedOutput& out) {
    for (int line = 0; line < 400; ++line) {
      out.Code(kEscape + "E").Print("NAME\x01\x1f\x7f\x80\x82\xff").Tab(20 + line % 7);
      out.Print(std::string(static_cast<std::size_t>(line % 90), 'a')).Tab(30).Line("Z");
    }
  };
  StringChannel alone;
  PrintedOutput itemByItem(alone);
  printLines(itemByItem);

  StringChannel held;
  PrintedOutput out(held);
  out.Hold();
  printLines(out);
  EXPECT_EQ(held.sent, "");
  out.Send();
  EXPECT_EQ(held.sent, alone.sent);
  // Over 16 KiB outgrows the first room of 8192 bytes, so the held bytes must survive Grow.
  EXPECT_GT(held.sent.size(), std::size_t{16} << 10);
  EXPECT_NE(held.sent.find("NAME   \x80\x82\xff"), std::string::npos);
}

}  // namespace
}  // namespace duebook
