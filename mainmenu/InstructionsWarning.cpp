/*
 * Shows a one-page warning, waits for a key and then gives way to the first instructions program.
 * The page is painted from a table that pairs screen rows with text, and the configuration is read
 * on entry to choose colour or monochrome. The key press is used only as a signal to go on.
 */
#include "mainmenu/MainMenuProgram.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

struct WarningLine {
  int row;
  const char* text;
};

// Rows 6, 15 and 18 have no entry and stay blank between the paragraphs. The longest text has 74
// characters, so from column 3 it ends at column 76.
constexpr WarningLine kWarning[] = {
    {4, "Before we start, there are just a few things you MUST know in"},
    {5, "order to avoid some REALLY BIG PROBLEMS...."},
    {7, "It is STRONGLY RECOMMENDED that you begin with MENU ITEM #7"},
    {8, "which is the USER CONFIGURATION MENU.  If you should desire any"},
    {9, "elegances such as SOUND or COLOR (if you have a color monitor) then"},
    {10, "this section is AN ABSOLUTE MUST.  ALSO, it is via the CONFIGURATION"},
    {11, "MENU that you ENTER VITAL INFORMATION such as YOUR NAME AND ADDRESS"},
    {12, "for purposes of having them printed on your checks.  DO THIS FIRST (after)"},
    {13, "reading the instructions for SEGMENT EIGHT then proceed with the rest"},
    {14, "of the instructions."},
    {16, "READ ALL THESE INSTRUCTIONS THOROUGHLY then AND ONLY THEN should you"},
    {17, "proceed to use this program."},
    {19, "Thanks for using Brindlewood's Duebook!"},
};

}  // namespace

void ShowInstructionsWarning(MainMenuProgram& program) {
  Console& console = program.console;
  DrawFramedScreen(console, kWarningColours, program.ReadConfig().ColourOn(), "", false);
  console.platform().speaker.Bell();
  for (const WarningLine& line : kWarning) WriteAt(console, line.row, 3, line.text);
  CentreText(console, kMessageLine, "Press any key to continue");
  WaitAnyKey(console);
  ClearScreen(console);
  // This message is still on the screen when the next program begins.
  CentreText(console, 12, "Loading Instructions Part One");
  program.StartProgram(Program::kGuide1);
}

}  // namespace duebook
