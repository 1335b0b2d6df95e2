#include "app/Programs.h"

#include "checkrun/CheckRunProgram.h"
#include "mainmenu/MainMenuProgram.h"

namespace duebook {

void RegisterPrograms(ProgramRegistry& registry) {
  registry.Add("mainmenu", RunMainMenu);
  registry.Add("checkrun", RunCheckRun);
}

}  // namespace duebook
