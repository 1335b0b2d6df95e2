#include "app/Programs.h"

#include <string>

#include "checkrun/CheckRunProgram.h"
#include "guide/GuideProgram.h"
#include "histfile/HistFileProgram.h"
#include "mainmenu/MainMenuProgram.h"
#include "payadd/PayAddProgram.h"
#include "payedit/PayEditProgram.h"
#include "paylist/PayListProgram.h"
#include "toolkit/Program.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

// Each program's first step.
struct ProgramEntry {
  Program program;
  void (*run)(Platform&);
};

constexpr ProgramEntry kProgramEntries[] = {
    {Program::kMainMenu, RunMainMenu}, {Program::kPayList, RunPayList},
    {Program::kHistFile, RunHistFile}, {Program::kVendFile, RunVendFile},
    {Program::kCheckRun, RunCheckRun}, {Program::kPayEdit, RunPayEdit},
    {Program::kPayAdd, RunPayAdd},     {Program::kGuide1, RunGuide1},
    {Program::kGuide2, RunGuide2},
};
static_assert(ListsEveryProgram(kProgramEntries));

}  // namespace

void RegisterPrograms(ProgramRegistry& registry) {
  for (const ProgramEntry& entry : kProgramEntries) {
    registry.Add(std::string(NameOf(entry.program)), entry.run);
  }
}

}  // namespace duebook
