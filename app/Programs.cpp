/*
 * One table ties the programs to their entry functions and help summaries, and it is read in two
 * ways. RegisterPrograms walks it to fill the registry from which programs are started by name,
 * and SummaryOf picks a single row by the program's index.
 */
#include "app/Programs.h"

#include <string>
#include <string_view>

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

// Each program's first step, and what it is for as the help says it.
struct ProgramEntry {
  Program program;
  void (*run)(Platform&);
  std::string_view summary;
};

// The rows must stand in the order of IndexOf, since SummaryOf uses that index directly: a row out
// of place would give one program the summary of another.
constexpr ProgramEntry kProgramEntries[] = {
    {Program::kMainMenu, RunMainMenu, "the main menu, from which every task starts"},
    {Program::kPayList, RunPayList, "list and print the bills to pay"},
    {Program::kHistFile, RunHistFile, "list, print and edit the history of paid bills"},
    {Program::kVendFile, RunVendFile, "edit, add, list and pack the vendors"},
    {Program::kCheckRun, RunCheckRun, "print the checks and consolidate the files"},
    {Program::kPayEdit, RunPayEdit, "edit the bills and select those to pay"},
    {Program::kPayAdd, RunPayAdd, "add bills to pay"},
    {Program::kGuide1, RunGuide1, "the instructions, part one, listed or printed"},
    {Program::kGuide2, RunGuide2, "the instructions, part two"},
};
static_assert(ListsEveryProgram(kProgramEntries));

}  // namespace

void RegisterPrograms(ProgramRegistry& registry) {
  for (const ProgramEntry& entry : kProgramEntries) {
    // The key is the same NameOf text that a caller passes to the launcher to start the program.
    registry.Add(std::string(NameOf(entry.program)), entry.run);
  }
}

std::string_view SummaryOf(Program program) {
  return kProgramEntries[IndexOf(program)].summary;
}

}  // namespace duebook
