/*
 * Shows or prints part two of the manual without a menu, going by the setting that guide1 left in
 * OPTION.DAT, then asks whether to return to the main menu or end the system. The setting has to
 * be read before the closing step, which closes the option file.
 */
#include <string_view>

#include "guide/GuideProgram.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

void EndPartTwo(GuideProgram& program) {
  Console& console = program.console;
  program.CloseAllFiles();
  ClearMessageLine(console);
  console.platform().speaker.Bell();
  CentreText(console, kMessageLine, "End of Instructions.");
  Pause(console, 2000);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Options: {E}xit to Main Menu; {Q}uit");
  // EndSystem does not come back, so the main menu is loaded only after "E".
  if (WaitForKeyAmong(console, "EQ") == "Q") console.platform().programs.EndSystem();
  ClearScreen(console);
  CentreText(console, 12, "Loading Main Menu Module");
  program.HandOver(Program::kMainMenu);
}

}  // namespace

void RunGuide2OnText(Platform& platform, std::string_view manual) {
  GuideProgram program(platform, Program::kGuide2, manual);
  RunTaskProgram(program, [&program] {
    program.OpenOptionFile();
    Console& console = program.console;
    DrawFramedScreen(console, kMenuScreenColours, program.ReadConfig().ColourOn(), "");
    ClearMessageLine(console);
    // Only "YES" prints: a missing OPTION.DAT is created empty and lists.
    if (program.optionFile->Read(1).printSetting == "YES") {
      PrintManual(program, kGuide2Printing);
    } else {
      // The result is ignored: quitting at a page pause leads to the same end options as reading
      // to the end.
      ListManual(program, kGuide2Listing);
    }
    EndPartTwo(program);
  });
}

void RunGuide2(Platform& platform) {
  RunGuide2OnText(platform, ManualPartTwo());
}

}  // namespace duebook
