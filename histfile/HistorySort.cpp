/*
 * Asks for one of three orders, sorts the history file by that order's key and leaves the
 * cleared-up screen framed for the listing. The chosen order supplies both the titles, through
 * NamesOf, and the sort key. The caller receives the sequence name, the record view and the sorted
 * record numbers together, because the numbers mean something only against that view.
 */
#include <string>
#include <utility>
#include <vector>

#include "datafiles/RecordView.h"
#include "histfile/HistFileProgram.h"
#include "histfile/HistoryScreens.h"
#include "histfile/HistorySortKeys.h"
#include "toolkit/ScreenText.h"
#include "toolkit/SortPass.h"

namespace duebook {
namespace {

HistorySort AskSortOrder(HistFileProgram& program) {
  // The menu actions write here by reference, so this variable must outlive the menu run. It
  // starts at the enumeration's zero value.
  HistorySort chosen{};
  auto item = [&chosen](HistorySort sort) {
    return MenuItem{NamesOf(sort).menuItem, [&chosen, sort] { chosen = sort; }};
  };
  RunTaskMenu(program, {.title = "DATAFILE SORT"},
              {item(HistorySort::kVendorDate), item(HistorySort::kDateCheck),
               item(HistorySort::kNameCheck)});
  return chosen;
}

}  // namespace

SortedHistory SortHistory(HistFileProgram& program) {
  Console& console = program.console;
  const HistorySort sort = AskSortOrder(program);
  const HistorySortNames names = NamesOf(sort);
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, names.sortingTitle);
  RecordView records(program.historyFile->Records());
  std::vector<long> recordNumbers =
      SortPass(console, records, HistorySortKey(sort),
               {.showsReadingProgress = true, .centresMessages = true});
  // The listing's frame replaces the sort's progress screen, so it is drawn after SortPass has
  // finished.
  DrawFramedScreen(console, kHistfileSortedColours, program.ReadConfig().ColourOn(), "LIST/PRINT SORTED DATA");
  return {std::string(names.sequenceName), std::move(records), std::move(recordNumbers)};
}

}  // namespace duebook
