#include "histfile/HistFileProgram.h"
#include "toolkit/LoadingThenStart.h"

namespace duebook {
namespace {

void ShowMenu(HistFileProgram& program) {
  RunTaskMenuLoop(
      program, kProgramMenuScreen,
      {{"List/Print Historical Data", [&program] { ListPrintHistory(program, nullptr); }},
       {"List/Print Specific Vendor Data", [&program] { SelectVendor(program); }},
       {"Edit Historical File Data", [&program] { EditHistory(program); }},
       {"Exit to MAIN MENU",
        LoadingThenStart(program, "Loading Main Menu Module", Program::kMainMenu)}});
}

}  // namespace

void RunHistFile(Platform& platform) {
  // The printer device takes lines of any length, so there is no printer width to set first.
  HistFileProgram program(platform);
  RunTaskProgram(program, [&program] { ShowMenu(program); });
}

}  // namespace duebook
