/*
 * Runs the menu for part one of the manual: list it, print it or go back to the main menu. Listing
 * and printing each record their choice in OPTION.DAT before any text is shown or sent, because
 * guide2 later reads that record to decide whether to list or print part two. The option file must
 * therefore be open before the menu starts, and is closed just before control passes to another
 * program.
 */
#include <string_view>

#include "guide/GuideProgram.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// Tells guide2 whether to list ("NO ") or print ("YES") part two.
void WritePrintSetting(GuideProgram& program, std::string_view setting) {
  // Only the print setting is replaced; the rest of record 1 is written back as read. The setting
  // is three characters wide, hence the blank in "NO ".
  OptionRecord option = program.optionFile->Read(1);
  option.printSetting = setting;
  program.optionFile->Write(1, option);
}

void LoadPartTwo(GuideProgram& program) {
  program.CloseAllFiles();
  ClearScreen(program.console);
  WriteAt(program.console, 12, 12, "Loading Instructions, Part Two");
  program.HandOver(Program::kGuide2);
}

// After the last listed line of part one: true for part two, false for the menu.
bool ChoosePartTwo(GuideProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  console.platform().speaker.Bell();
  CentreText(console, kMessageLine, "End of Instructions, Part One");
  Pause(console, 2000);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Options: {L}load Part Two; {E}xit to Menu");
  return WaitForKeyAmong(console, "LE") == "L";
}

void ListPartOne(GuideProgram& program) {
  WritePrintSetting(program, "NO ");
  // "Q" at a page pause makes the first test fail, so the end message and its question are skipped
  // and the menu returns. "E" at the end also falls through to the menu.
  if (ListManual(program, kGuide1Listing) == ListingEnd::kEndOfText && ChoosePartTwo(program)) {
    LoadPartTwo(program);
  }
}

void PrintPartOne(GuideProgram& program) {
  WritePrintSetting(program, "YES");
  CentreText(program.console, 12, "Data now going to print device....");
  PrintManual(program, kGuide1Printing);
  // No question here: OPTION.DAT already says "YES", so part two goes on printing.
  LoadPartTwo(program);
}

void ReturnToMainMenu(GuideProgram& program) {
  Console& console = program.console;
  program.CloseAllFiles();
  ClearScreen(console);
  CentreText(console, 12, "Loading Main Menu");
  Pause(console, 2000);
  program.HandOver(Program::kMainMenu);
}

void ShowGuide1Menu(GuideProgram& program) {
  // Whatever is chosen starts on an untitled frame, the manual read from its start.
  auto startingAfresh = [&program](void (*function)(GuideProgram&)) {
    // The function pointer is captured by value because the parameter is gone once startingAfresh
    // returns; the program outlives the menu loop and can be held by reference.
    return [&program, function] {
      DrawFramedScreen(program.console, kMenuScreenColours, program.ReadConfig().ColourOn(), "");
      // The reader keeps its position between choices, so without this a printout after a full
      // listing would start at the end of the text.
      program.manual.Rewind();
      function(program);
    };
  };
  RunTaskMenuLoop(program, kProgramMenuScreen,
                  {{"List Instructions", startingAfresh(ListPartOne)},
                   {"Print Instructions", startingAfresh(PrintPartOne)},
                   {"QUIT - Return to Main Menu", startingAfresh(ReturnToMainMenu)}});
}

}  // namespace

void RunGuide1OnText(Platform& platform, std::string_view manual) {
  GuideProgram program(platform, Program::kGuide1, manual);
  RunTaskProgram(program, [&program] {
    program.OpenOptionFile();
    ShowGuide1Menu(program);
  });
}

void RunGuide1(Platform& platform) {
  RunGuide1OnText(platform, ManualPartOne());
}

}  // namespace duebook
