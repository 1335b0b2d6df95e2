/*
 * Runs mainmenu on an emulated terminal and compares the characters and colours of its cells with
 * those a scheme calls for. Each test goes through Start, which stores CONFIG.DAT before the
 * launch and then waits for the drawn menu and its highlight. The schemes hold PC colour numbers
 * and the screen reports ANSI ones, so comparisons go through kAnsiOfPc.
 */
#include <gtest/gtest.h>

#include "datafiles/testing/SampleRecords.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

// An item line covers columns 20 to 55: the loop below stops before 20 + 36 = 56.
constexpr int kItemColumn = 20;
constexpr int kItemWidth = 36;

// Every cell of the item line at row shows the PC colours foreground on background.
bool ItemInColours(const EmulatedScreen& screen, int row, int foreground, int background) {
  for (int column = kItemColumn; column < kItemColumn + kItemWidth; ++column) {
    const EmulatedCell cell = screen.CellAt(row, column);
    // PC and ANSI number blue and red the other way round: blue is 1 on the PC and 4 in ANSI.
    if (cell.foreground != kAnsiOfPc[foreground] || cell.background != kAnsiOfPc[background]) {
      return false;
    }
  }
  return true;
}

struct Scheme {
  const char* name;
  std::string config;
  int screenForeground, screenBackground;  // frame, banner and title
  int itemForeground, itemBackground;      // the option menu; the highlight is the reverse
};

class MainMenuOnTerminal : public ::testing::Test {
 protected:
  // Starts mainmenu with config as CONFIG.DAT and waits for its menu, item 1 highlighted.
  void Start(const Scheme& scheme) {
    directory_.WriteFile("CONFIG.DAT", scheme.config);
    program_ = std::make_unique<PtyProgram>("mainmenu", directory_.Path());
    // Item n stands on row 10 + n, so the last one, 9, is on row 19.
    ASSERT_TRUE(program_->WaitForText(19, kItemColumn, " 9  QUIT - Exit to DOS"));
    // The text can arrive before the highlight, so the colours get a wait of their own.
    ASSERT_TRUE(program_->WaitUntil(
        [&](const EmulatedScreen& screen) {
          return ItemInColours(screen, 11, scheme.itemBackground, scheme.itemForeground);
        },
        "item 1 highlighted"));
  }

  TempDir directory_;
  std::unique_ptr<PtyProgram> program_;
};

const Scheme kColour{"colour", SampleConfig("YES", "YES").Pack(), 1, 7, 4, 7};
const Scheme kMonochrome{"monochrome (empty CONFIG.DAT)", "", 15, 0, 15, 0};

TEST_F(MainMenuOnTerminal, DrawsTheFrameBannerAndMenuInTheSchemeColours) {
  for (const Scheme& scheme : {kColour, kMonochrome}) {
    SCOPED_TRACE(scheme.name);
    Start(scheme);
    // Taken anew in each round, because Start replaces program_ and the former screen goes with
    // it.
    const EmulatedScreen& screen = program_->Screen();
    const std::string dump = program_->Dump();
    std::string doubleLine;
    // The box character takes several bytes in UTF-8, so it is appended 77 times; with the two
    // corners the line fills columns 1 to 79.
    for (int i = 0; i < 77; ++i) doubleLine += "═";
    EXPECT_EQ(screen.TextAt(1, 1, 79), "╔" + doubleLine + "╗") << dump;
    EXPECT_EQ(screen.TextAt(4, 1, 79), "╠" + doubleLine + "╣") << dump;
    EXPECT_EQ(screen.TextAt(23, 1, 79), "╠" + doubleLine + "╣") << dump;
    EXPECT_EQ(screen.TextAt(25, 1, 79), "╚" + doubleLine + "╝") << dump;
    for (int row : {2, 3, 5, 12, 22, 24}) {
      EXPECT_EQ(screen.TextAt(row, 1, 1), "║") << "row " << row << dump;
      EXPECT_EQ(screen.TextAt(row, 79, 1), "║") << "row " << row << dump;
    }
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.TextAt(row, 80, 1), " ") << row;
    EXPECT_EQ(screen.TextAt(2, 21, 38), "Brindlewood * PERSONAL PAYABLES SYSTEM") << dump;
    EXPECT_EQ(screen.TextAt(11, kItemColumn, 23), " 1  List/Print Payables") << dump;

    for (auto [row, column] : {std::pair{1, 1}, {25, 79}, {4, 40}, {2, 21}, {3, 31}}) {
      const EmulatedCell cell = screen.CellAt(row, column);
      EXPECT_EQ(cell.foreground, kAnsiOfPc[scheme.screenForeground]) << row << "," << column;
      EXPECT_EQ(cell.background, kAnsiOfPc[scheme.screenBackground]) << row << "," << column;
    }
    for (int row = 12; row <= 19; ++row) {
      EXPECT_TRUE(ItemInColours(screen, row, scheme.itemForeground, scheme.itemBackground))
          << "item " << row - 10 << dump;
    }
    EXPECT_TRUE(ItemInColours(screen, 11, scheme.itemBackground, scheme.itemForeground));
  }
}

TEST_F(MainMenuOnTerminal, DownArrowMovesTheHighlightToTheNextItem) {
  Start(kColour);
  program_->Press(VTERM_KEY_DOWN);
  ASSERT_TRUE(program_->WaitUntil(
      [](const EmulatedScreen& screen) { return ItemInColours(screen, 12, 7, 4); },
      "item 2 highlighted"));
  // There is no further wait here: item 1 must have lost its highlight by the time item 2 has it.
  EXPECT_TRUE(ItemInColours(program_->Screen(), 11, 4, 7)) << program_->Dump();
  EXPECT_EQ(program_->Screen().TextAt(12, kItemColumn, 32), " 2  List/Print/Edit History Data");
}

}  // namespace
}  // namespace duebook
