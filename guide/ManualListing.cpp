#include "guide/GuideProgram.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// A screen is full when the next line would reach the lower divider.
constexpr int kPauseRow = 22;

}  // namespace

ListingEnd ListManual(GuideProgram& program, const ManualListingSettings& settings) {
  Console& console = program.console;
  int row = settings.firstRow;
  for (;;) {
    const ManualLine line = program.manual.Next();
    if (line.kind == ManualLineKind::kEnd) return ListingEnd::kEndOfText;
    if (line.kind == ManualLineKind::kPageEnd) continue;  // the screen has no printed pages
    WriteAt(console, row, 3, line.text);
    if (++row < kPauseRow) continue;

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
    row = 5;
  }
}

}  // namespace duebook
