#include "guide/GuideProgram.h"
#include "toolkit/PageCounter.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// The count is the row of the next line. A screen is full when the next line would reach the
// lower divider; every screen after the first starts at row 5.
constexpr int kPauseRow = 22;

}  // namespace

ListingEnd ListManual(GuideProgram& program, const ManualListingSettings& settings) {
  Console& console = program.console;
  PageCounter rows{.length = kPauseRow, .lines = settings.firstRow, .linesAfterBreak = 5};
  for (;;) {
    const ManualLine line = program.manual.Next();
    if (line.kind == ManualLineKind::kEnd) return ListingEnd::kEndOfText;
    if (line.kind == ManualLineKind::kPageEnd) continue;  // the screen has no printed pages
    WriteAt(console, rows.lines, 3, line.text);
    if (!rows.Count()) continue;

    ClearMessageLine(console);
    CentreText(console, kMessageLine, "Press ANY KEY to continue or 'Q' to quit -->");
    if (UpperKey(console.keyboard().WaitKey()) == "Q") {
      ClearScreen(console);
      CentreText(console, 12, "PROGRAM TERMINATED");
      Pause(console, 2000);
      return ListingEnd::kQuit;
    }
    ClearScreen(console);
    DrawStandardFrame(console, true);
    CentreText(console, 3, "LIST INSTRUCTIONS");
    rows.NewPage();
  }
}

}  // namespace duebook
