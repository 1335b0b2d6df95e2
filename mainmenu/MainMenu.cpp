/*
 * Runs the main menu from start-up to handover: the screen is framed, interrupted work is
 * recovered, the configuration file is opened, and the menu is then shown repeatedly. The handler
 * behind a choice either returns, which brings the menu back, or starts another program or ends
 * the system. The whole sequence runs inside the error trap.
 */
#include <string>

#include "datafiles/Records.h"
#include "mainmenu/MainMenuProgram.h"
#include "toolkit/ErrorTrap.h"
#include "toolkit/LoadingThenStart.h"
#include "toolkit/MenuScreen.h"
#include "toolkit/ScreenText.h"
#include "toolkit/StartRecovery.h"

namespace duebook {
namespace {

void ShowMainMenu(MainMenuProgram& program) {
  for (;;) {
    // The configuration is read again on each pass, so a colour change saved in the user options
    // shows when the menu returns. An item's place in the list sets its digit: the seventh entry
    // answers to 7.
    RunMenuScreen(program.console, program.menu, program.ReadConfig().ColourOn(),
                  kProgramMenuScreen,
                  {{"List/Print Payables",
                    LoadingThenStart(program, "Loading Module One", Program::kPayList)},
                   {"List/Print/Edit History Data",
                    LoadingThenStart(program, "Loading Module Two", Program::kHistFile)},
                   {"Edit/Add/List Vendor Data",
                    LoadingThenStart(program, "Loading Module Three", Program::kVendFile)},
                   {"Print Checks/File Consolidation",
                    LoadingThenStart(program, "Loading Module Four", Program::kCheckRun)},
                   {"Edit/Select Payables",
                    LoadingThenStart(program, "Loading Module Five", Program::kPayEdit)},
                   {"Add Payables to File",
                    LoadingThenStart(program, "Loading Module Six", Program::kPayAdd)},
                   {"User Options", [&program] { RunUserOptions(program); }},
                   {"List/Print Instructions", [&program] { ShowInstructionsWarning(program); }},
                   {"QUIT - Exit to DOS", [&program] { ConfirmQuit(program); }}});
  }
}

}  // namespace

MainMenuProgram::MainMenuProgram(Platform& platform)
    : console(platform, ProgramSettingsFor(Program::kMainMenu)) {}

void MainMenuProgram::StartProgram(Program next) {
  // Once this is reset, ReadConfig would dereference an empty optional, so a screen must not read
  // the configuration after calling StartProgram.
  configFile.reset();
  console.platform().programs.StartProgram(std::string(NameOf(next)));
}

void RunMainMenu(Platform& platform) {
  MainMenuProgram program(platform);
  RunWithErrorTrap(program.console, [&program] {
    ClearScreen(program.console);
    DrawStandardFrame(program.console, false);
    // What a run cut short left is put right before any file is opened.
    RecoverCutShortRuns(program.console);
    program.configFile.emplace(program.console.platform().files);
    ShowMainMenu(program);
  });
}

}  // namespace duebook
