#include <gtest/gtest.h>

#include <string>

#include "datafiles/testing/SampleRecords.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

// In the colour scheme the main menu's highlighted item stands on red, the others on white.
bool Highlighted(const EmulatedScreen& screen, int item) {
  return screen.CellAt(10 + item, 20).background == kAnsiOfPc[4];
}

std::string AllRows(const EmulatedScreen& screen) {
  std::string text;
  for (int row = 1; row <= 25; ++row) text += screen.RowText(row) + "\n";
  return text;
}

TEST(MenuKeysOnTerminal, HomeAndEndAsTmuxAndRxvtSendThemStartNothing) {
  TempDir directory;
  directory.WriteFile("CONFIG.DAT", SampleConfig("YES", "NO ").Pack());
  PtyProgram program("mainmenu", directory.Path());
  ASSERT_TRUE(program.WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
  ASSERT_TRUE(program.WaitUntil([](const EmulatedScreen& s) { return Highlighted(s, 1); },
                                "item 1 highlighted"));
  const std::string menu = AllRows(program.Screen());
  const int bellsBefore = program.Screen().Bells();

  // tmux's Home and End under TERM=xterm-256color, then rxvt's End: read loose, they would
  // start items 1, 4 and 8. Down behind them shows when they have all been read.
  program.Type("\x1b[1~\x1b[4~\x1b[8~");
  program.Press(VTERM_KEY_DOWN);
  ASSERT_TRUE(program.WaitUntil([](const EmulatedScreen& s) { return Highlighted(s, 2); },
                                "item 2 highlighted"));
  EXPECT_FALSE(Highlighted(program.Screen(), 1)) << program.Dump();
  EXPECT_EQ(AllRows(program.Screen()), menu) << "stray characters" << program.Dump();
  // Each key the menu has no use for rings the bell once.
  EXPECT_EQ(program.Screen().Bells() - bellsBefore, 3);
}

}  // namespace
}  // namespace duebook
