#include <gtest/gtest.h>

#include "datafiles/testing/SampleRecords.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

constexpr int kFieldRows[] = {14, 15, 16, 18};
constexpr int kFieldColumn = 28;
constexpr int kFieldWidth = 25;

// The four payer lines holding the 100 byte values from first on (wrapping past 255).
std::string PayerLines(int first) {
  std::string lines;
  for (int i = 0; i < 4 * kFieldWidth; ++i) lines += static_cast<char>((first + i) % 256);
  return lines;
}

// Every byte value stored in the payer lines comes out of the configuration display as
// one glyph per cell, its PC glyph, and none of them acts as a control on the terminal.
TEST(ConfigurationDisplayOnTerminal, ShowsEveryByteAsItsGlyph) {
  for (int first : {0, 100, 200}) {
    SCOPED_TRACE("bytes from " + std::to_string(first));
    TempDir directory;
    const std::string lines = PayerLines(first);
    ConfigRecord config = SampleConfig("YES", "YES");
    config.addressLine1 = lines.substr(0, 25);
    config.addressLine2 = lines.substr(25, 25);
    config.addressLine3 = lines.substr(50, 25);
    config.telephoneNumber = lines.substr(75, 25);
    directory.WriteFile("CONFIG.DAT", config.Pack());
    PtyProgram program("mainmenu", directory.Path());
    ASSERT_TRUE(program.WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
    program.Type("7");
    ASSERT_TRUE(program.WaitForText(14, 19, " 4  RETURN to Main Menu"));
    program.Type("1");
    ASSERT_TRUE(program.WaitForText(24, 25, "Press any key to continue -->"));

    const EmulatedScreen& screen = program.Screen();
    for (int line = 0; line < 4; ++line) {
      const int row = kFieldRows[line];
      EXPECT_EQ(screen.TextAt(row, 10, 18).substr(0, 8), line < 3 ? "ADDRESS " : "TELEPHON")
          << program.Dump();
      for (int i = 0; i < kFieldWidth; ++i) {
        const auto byte = static_cast<std::uint8_t>(lines[line * kFieldWidth + i]);
        EXPECT_EQ(screen.TextAt(row, kFieldColumn + i, 1), GlyphText(byte))
            << "byte " << static_cast<int>(byte) << program.Dump();
      }
      // The cells around the field, and the field itself, keep the display's red on white.
      for (int column = kFieldColumn - 1; column <= kFieldColumn + kFieldWidth; ++column) {
        const EmulatedCell cell = screen.CellAt(row, column);
        EXPECT_EQ(cell.foreground, kAnsiOfPc[4]) << row << "," << column;
        EXPECT_EQ(cell.background, kAnsiOfPc[7]) << row << "," << column;
      }
      EXPECT_EQ(screen.TextAt(row, kFieldColumn + kFieldWidth, 1), " ") << program.Dump();
      EXPECT_EQ(screen.TextAt(row, 79, 2), "║ ") << program.Dump();
    }
    for (int row : {13, 17, 19}) {
      EXPECT_EQ(screen.TextAt(row, 2, 77), std::string(77, ' ')) << "row " << row << program.Dump();
    }
    // The cursor stands right behind the prompt, where the program left it.
    EXPECT_EQ(screen.CursorRow(), 24) << program.Dump();
    EXPECT_EQ(screen.CursorColumn(), 54) << program.Dump();
  }
}

}  // namespace
}  // namespace duebook
