#include "app/Programs.h"

#include "checkrun/CheckRunProgram.h"
#include "mainmenu/MainMenuProgram.h"
#include "payadd/PayAddProgram.h"
#include "payedit/PayEditProgram.h"
#include "paylist/PayListProgram.h"

namespace duebook {

void RegisterPrograms(ProgramRegistry& registry) {
  registry.Add("mainmenu", RunMainMenu);
  registry.Add("checkrun", RunCheckRun);
  registry.Add("payedit", RunPayEdit);
  registry.Add("payadd", RunPayAdd);
  registry.Add("paylist", RunPayList);
}

}  // namespace duebook
