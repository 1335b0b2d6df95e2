#include "toolkit/RunCounters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

class RunCountersTest : public ::testing::Test {
 protected:
  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kVendFile)};
  RunCounters counters{console, {{12, 10, "Reading Record#: "}, {14, 10, "Writing Record#: "}}};

  std::string Row(int row) const { return TextAt(machine.screen, row, 10, 30); }
};

// A short run shows nothing until it asks, then the last number of each counter, in the
// order they were set: the cursor ends behind the one set last.
TEST_F(RunCountersTest, ShowWritesTheLastNumbersInTheOrderTheyWereSet) {
  for (long n = 1; n <= 3; ++n) {
    counters.Set(0, n);
    counters.Set(1, 10 * n);
  }
  counters.Set(0, 4);
  EXPECT_EQ(Row(12), std::string(30, ' ')) << "written before it was asked for";
  counters.Show();
  EXPECT_EQ(Row(12), "Reading Record#:  4           ");
  EXPECT_EQ(Row(14), "Writing Record#:  30          ");
  EXPECT_EQ(machine.screen.CursorRow(), 12);
  EXPECT_EQ(machine.screen.CursorColumn(), 10 + 20);
}

// A counter not set again is not written again: whatever covered it since stays.
TEST_F(RunCountersTest, OnlyTheCountersSetSinceTheLastShowAreWritten) {
  counters.Set(0, 1);
  counters.Set(1, 1);
  counters.Show();
  WriteAt(console, 14, 10, "covered");
  counters.Set(0, 2);
  counters.Show();
  EXPECT_EQ(Row(12).substr(0, 20), "Reading Record#:  2 ");
  EXPECT_EQ(Row(14).substr(0, 7), "covered");
}

// A record number in sorted order goes up and down, and a total may shrink: a shorter text
// leaves the end of a longer one set since the last Show standing, as writing each would have,
// with the cursor behind the last; after a Show it is written over what the screen shows.
TEST_F(RunCountersTest, AShorterTextLeavesTheEndOfALongerOneAsWritingEachWould) {
  counters.Set(0, 12345);
  counters.SetText(1, "$1234.50");
  counters.SetText(1, "$5.00");
  counters.Set(0, 7);
  counters.Show();
  EXPECT_EQ(Row(12), "Reading Record#:  7 345       ");
  EXPECT_EQ(Row(14), "Writing Record#: $5.00.50     ");
  EXPECT_EQ(machine.screen.CursorRow(), 12);
  EXPECT_EQ(machine.screen.CursorColumn(), 10 + 20);
  counters.Set(0, 99);
  counters.Show();
  EXPECT_EQ(Row(12), "Reading Record#:  99 45       ");
  EXPECT_EQ(machine.screen.CursorColumn(), 10 + 21);
}

// A number is written only when shown, yet the screen is what writing each text would have
// left, whichever of the numbers, texts and numbers in the exponent form came between.
TEST_F(RunCountersTest, NumbersWrittenLateLeaveWhatWritingEachWould) {
  counters.Set(0, 123456);
  counters.Set(0, 12);
  counters.Set(0, 4567);
  counters.Set(1, 98'765'432);
  counters.Set(1, 5);
  counters.Set(1, 31);
  counters.SetText(1, "x");
  counters.Show();
  EXPECT_EQ(Row(12), "Reading Record#:  4567 6      ");
  EXPECT_EQ(Row(14), "Writing Record#: x31 76543E+07");
  EXPECT_EQ(machine.screen.CursorRow(), 14);
  EXPECT_EQ(machine.screen.CursorColumn(), 10 + 18);
  counters.Set(1, 7);
  counters.Set(0, 8);
  counters.Show();
  EXPECT_EQ(Row(12), "Reading Record#:  8 67 6      ");
  EXPECT_EQ(Row(14), "Writing Record#:  7  76543E+07");
  EXPECT_EQ(machine.screen.CursorRow(), 12);
}

// A run that goes on shows its counters by itself, about thirty times a second, so that a
// terminal presenting the screen meanwhile shows them moving.
TEST_F(RunCountersTest, ALongRunShowsItsCountersAsItGoes) {
  long n = 0;
  while (n < 1000) counters.Set(0, ++n);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  while (Row(12).starts_with(" ") && n < 100'000) counters.Set(0, ++n);
  EXPECT_LT(n, 2000) << "not shown within the next few hundred records";
  EXPECT_EQ(Row(12).substr(0, 18), "Reading Record#:  ");
  EXPECT_EQ(Row(14), std::string(30, ' ')) << "a counter never set is not written";
}

// A counter that shares its line with other texts blanks its field before each write, as a
// line cleared before each number was: nothing of a longer text before it stays, and the
// cursor stands behind the number.
TEST_F(RunCountersTest, ACounterWithAFieldBlanksItBeforeItIsWritten) {
  RunCounters line(console, {{kMessageLine, kMessageColumn, "Printing Check# ", kMessageWidth}});
  WriteAt(console, kMessageLine, 1, "**" + std::string(78, 'x'));
  line.Set(0, 1500);
  line.Show();
  EXPECT_EQ(TextAt(machine.screen, kMessageLine, 1, 80),
            "**Printing Check#  1500 " + std::string(53, ' ') + "xxx");
  EXPECT_EQ(machine.screen.CursorRow(), kMessageLine);
  EXPECT_EQ(machine.screen.CursorColumn(), kMessageColumn + 22);
}

}  // namespace
}  // namespace duebook
