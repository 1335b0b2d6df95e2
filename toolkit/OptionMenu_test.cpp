#include "toolkit/OptionMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

class OptionMenuTest : public ::testing::Test {
 protected:
  void SetItems(std::initializer_list<std::string> items) {
    menu.menuItemCount = 0;
    for (const std::string& item : items) menu.menuItems[++menu.menuItemCount] = item;
  }
  // Runs the menu on the scripted keys; when the script runs out first, the screen is left as
  // the menu showed it while waiting.
  bool RunUntilKeysRunOut() {
    try {
      RunOptionMenu(console, menu, 4, 7, 7);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }
  int Bells() const {
    const auto& events = machine.events.Events();
    return static_cast<int>(std::count(events.begin(), events.end(), "bell"));
  }
  // The row of the item shown in the highlight colours, 0 when none is.
  int HighlightedRow(int column) const {
    for (int row = 11; row <= 20; ++row) {
      if (ColoursAt(machine.screen, row, column) == std::make_pair(7, 4)) return row;
    }
    return 0;
  }

  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kPayEdit)};
  OptionMenu menu;
};

TEST_F(OptionMenuTest, ItemColumnFollowsTheLongestItem) {
  struct Case {
    std::size_t longest;
    int column;
  };
  // 38 - (longest + 5) / 2, halves to the even neighbour; at least 2 characters count.
  for (Case c : {Case{31, 20}, Case{33, 19}, Case{26, 22}, Case{1, 34}, Case{0, 34}}) {
    SetItems({std::string(c.longest, 'a'), "b"});
    ASSERT_FALSE(RunUntilKeysRunOut());
    EXPECT_EQ(TextAt(machine.screen, 11, c.column, 2), " 1") << c.longest;
    EXPECT_EQ(TextAt(machine.screen, 12, c.column, 5), " 2  b") << c.longest;
    machine.screen.Clear();
  }
}

TEST_F(OptionMenuTest, DrawsTitlesItemsAndTheHighlight) {
  SetItems({"First", "Second item", "Third"});
  ASSERT_FALSE(RunUntilKeysRunOut());
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 8, 29, 21), "OPTION SELECTION MENU");
  EXPECT_EQ(TextAt(screen, 9, 20, 40), "Use <ARROWS> to select <ENTER> to Choose");
  // Lines are 11 + 5 = 16 long, at column 38 - 8 = 30.
  EXPECT_EQ(TextAt(screen, 11, 30, 17), " 1  First        ");
  EXPECT_EQ(TextAt(screen, 12, 30, 17), " 2  Second item  ");
  EXPECT_TRUE(RowHasColours(screen, 11, 30, 45, {7, 4}));
  EXPECT_TRUE(RowHasColours(screen, 12, 30, 45, {4, 7}));
  EXPECT_EQ(ColoursAt(screen, 11, 46), std::make_pair(7, 0));
  EXPECT_EQ(screen.Border(), 7);
}

TEST_F(OptionMenuTest, PayaddShowsItsOwnKeyHint) {
  Console payadd(machine.platform, ProgramSettingsFor(Program::kPayAdd));
  SetItems({"One"});
  try {
    RunOptionMenu(payadd, menu, 15, 0, 0);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(TextAt(machine.screen, 9, 20, 40), "Use <ARROWS> TO select <ENTER> TO Choose");
}

TEST_F(OptionMenuTest, ArrowsAndTheirLetterCodesMoveAndWrap) {
  struct Case {
    std::vector<Key> keys;
    int highlightedRow;
  };
  const std::vector<Case> cases = {
      {{keys::Down}, 12},
      {{keys::Up}, 14},                                        // from the first to the last item
      {{keys::Up, keys::Down}, 11},                            // and back again
      {{keys::Down, keys::Down, keys::Down, keys::Down}, 11},  // past the last to the first
      {{"P", "P"}, 13},
      {{"H"}, 14},
      {{"4"}, 0},  // chosen at once: the menu returns
  };
  for (const Case& c : cases) {
    SetItems({"a", "b", "c", "d"});
    for (const Key& key : c.keys) machine.keyboard.Press(key);
    bool returned = RunUntilKeysRunOut();
    if (c.highlightedRow == 0) {
      EXPECT_TRUE(returned);
    } else {
      EXPECT_FALSE(returned);
      EXPECT_EQ(HighlightedRow(34), c.highlightedRow);
      // Exactly one item is highlighted: the old one went back to the normal colours.
      for (int row = 11; row <= 14; ++row) {
        if (row != c.highlightedRow) {
          EXPECT_TRUE(RowHasColours(machine.screen, row, 34, 40, {4, 7}));
        }
      }
    }
  }
}

TEST_F(OptionMenuTest, EnterChoosesTheHighlightedItemAndClearsTheScreen) {
  SetItems({"a", "b", "c", "d"});
  machine.keyboard.Press(keys::Down);
  machine.keyboard.Press(keys::Down);
  machine.keyboard.Press(keys::Enter);
  ASSERT_TRUE(RunUntilKeysRunOut());
  EXPECT_EQ(menu.menuChoice, 3);
  EXPECT_TRUE(ScreenIsBlank(machine.screen));
  EXPECT_EQ(ColoursAt(machine.screen, 1, 1), std::make_pair(4, 7));
}

TEST_F(OptionMenuTest, DigitOfAnItemChoosesItAtOnce) {
  SetItems({"a", "b", "c", "d"});
  machine.keyboard.Type("3");
  ASSERT_TRUE(RunUntilKeysRunOut());
  EXPECT_EQ(menu.menuChoice, 3);
  EXPECT_EQ(Bells(), 0);
}

TEST_F(OptionMenuTest, KeysOutsideTheItemsRingTheBellAndChangeNothing) {
  SetItems({"a", "b", "c", "d"});
  machine.keyboard.Type("590x");
  machine.keyboard.Press(keys::Escape);
  machine.keyboard.Press(keys::Enter);
  ASSERT_TRUE(RunUntilKeysRunOut());
  EXPECT_EQ(Bells(), 5);
  EXPECT_EQ(menu.menuChoice, 1);
}

TEST_F(OptionMenuTest, ColonMovesToItemTenWhichOnlyEnterChooses) {
  SetItems({"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"});
  machine.keyboard.Type(":");
  ASSERT_FALSE(RunUntilKeysRunOut());
  EXPECT_EQ(HighlightedRow(34), 20);
  machine.screen.Clear();
  menu.menuChoice = 0;
  machine.keyboard.Type(":");
  machine.keyboard.Press(keys::Enter);
  ASSERT_TRUE(RunUntilKeysRunOut());
  EXPECT_EQ(menu.menuChoice, 10);
}

// An extended key is read by its scan code: one whose code is a digit's moves the highlight
// to that item without choosing it, and one whose code is Enter's chooses like Enter.
TEST_F(OptionMenuTest, ExtendedKeysWithDigitOrEnterCodes) {
  SetItems({"a", "b", "c", "d"});
  machine.keyboard.Press(keys::Extended('3'));
  ASSERT_FALSE(RunUntilKeysRunOut());
  EXPECT_EQ(HighlightedRow(34), 13);
  EXPECT_EQ(Bells(), 0);

  machine.screen.Clear();
  machine.keyboard.Press(keys::Extended('2'));
  machine.keyboard.Press(keys::Extended('\r'));
  ASSERT_TRUE(RunUntilKeysRunOut());
  EXPECT_EQ(menu.menuChoice, 2);
  EXPECT_TRUE(ScreenIsBlank(machine.screen));
}

TEST_F(OptionMenuTest, OneItemMenuIgnoresEveryMove) {
  SetItems({"only"});
  for (const Key& key : {keys::Up, keys::Down, Key("H"), Key("P")}) machine.keyboard.Press(key);
  ASSERT_FALSE(RunUntilKeysRunOut());
  EXPECT_EQ(HighlightedRow(34), 11);
  EXPECT_EQ(Bells(), 0);
}

TEST_F(OptionMenuTest, SixteenKeysTypedAheadAreDiscarded) {
  SetItems({"a", "b", "c", "d"});
  for (int i = 0; i < 16; ++i) machine.keyboard.TypeAhead("4");
  machine.keyboard.Type("2");
  ASSERT_TRUE(RunUntilKeysRunOut());
  EXPECT_EQ(menu.menuChoice, 2);

  // A seventeenth key typed ahead survives the flush and reaches the menu.
  for (int i = 0; i < 17; ++i) machine.keyboard.TypeAhead("4");
  ASSERT_TRUE(RunUntilKeysRunOut());
  EXPECT_EQ(menu.menuChoice, 4);
}

TEST_F(OptionMenuTest, MonochromeCallersGetReversedBrightWhite) {
  SetItems({"a", "b"});
  try {
    RunOptionMenu(console, menu, false);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(ColoursAt(machine.screen, 11, 34), std::make_pair(0, 15));
  EXPECT_EQ(ColoursAt(machine.screen, 12, 34), std::make_pair(15, 0));
}

}  // namespace
}  // namespace duebook
