#include "app/Programs.h"

#include "mainmenu/MainMenuProgram.h"

namespace duebook {

void RegisterPrograms(ProgramRegistry& registry) {
  registry.Add("mainmenu", RunMainMenu);
}

}  // namespace duebook
