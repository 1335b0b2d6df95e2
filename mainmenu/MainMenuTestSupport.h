#pragma once

#include "mainmenu/MainMenuProgram.h"
#include "toolkit/testing/ProgramSession.h"

namespace duebook {

// The main menu on a headless machine; the programs it starts are stand-ins.
class MainMenuTest : public ProgramTest {
 protected:
  MainMenuTest() : ProgramTest("mainmenu", RunMainMenu) {}
};

// Another session of the main menu, for one path of a table.
struct MainMenuSession : ProgramSession {
  MainMenuSession() : ProgramSession("mainmenu", RunMainMenu) {}
};

}  // namespace duebook
