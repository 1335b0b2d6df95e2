#include <string>

#include "histfile/HistFileProgram.h"
#include "histfile/HistorySortKeys.h"
#include "toolkit/ScreenText.h"
#include "toolkit/SortPass.h"

namespace duebook {
namespace {

HistorySort AskSortOrder(HistFileProgram& program) {
  const int choice = RunTaskMenu(
      program, {.title = "DATAFILE SORT"},
      {NamesOf(HistorySort::kVendorDate).menuItem, NamesOf(HistorySort::kDateCheck).menuItem,
       NamesOf(HistorySort::kNameCheck).menuItem});
  return static_cast<HistorySort>(choice);
}

}  // namespace

SortedHistory SortHistory(HistFileProgram& program) {
  Console& console = program.console;
  const HistorySort sort = AskSortOrder(program);
  const HistorySortNames names = NamesOf(sort);
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, names.sortingTitle);
  SortedHistory sorted{
      std::string(names.sequenceName),
      SortPass(console, *program.historyFile,
               [sort](const HistoryRecord& record) { return HistorySortKey(record, sort); },
               {.showsReadingProgress = true, .centresMessages = true})};
  DrawFramedScreen(console, {15, 3, -1}, program.ReadConfig().ColourOn(), "LIST/PRINT SORTED DATA");
  return sorted;
}

}  // namespace duebook
