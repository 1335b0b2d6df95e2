#include "app/Programs.h"

#include "checkrun/CheckRunProgram.h"
#include "guide/GuideProgram.h"
#include "histfile/HistFileProgram.h"
#include "mainmenu/MainMenuProgram.h"
#include "payadd/PayAddProgram.h"
#include "payedit/PayEditProgram.h"
#include "paylist/PayListProgram.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {

void RegisterPrograms(ProgramRegistry& registry) {
  registry.Add("mainmenu", RunMainMenu);
  registry.Add("checkrun", RunCheckRun);
  registry.Add("payedit", RunPayEdit);
  registry.Add("payadd", RunPayAdd);
  registry.Add("paylist", RunPayList);
  registry.Add("histfile", RunHistFile);
  registry.Add("vendfile", RunVendFile);
  registry.Add("guide1", RunGuide1);
  registry.Add("guide2", RunGuide2);
}

}  // namespace duebook
