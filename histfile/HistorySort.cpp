#include <string>

#include "datafiles/NumberFormat.h"
#include "histfile/HistFileProgram.h"
#include "histfile/HistoryScreens.h"
#include "histfile/HistorySortKeys.h"
#include "toolkit/Prompts.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

HistorySort AskSortOrder(HistFileProgram& program) {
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

SortedHistory SortHistory(HistFileProgram& program, long count) {
  Console& console = program.console;
  const HistorySort sort = AskSortOrder(program);
  const HistorySortNames names = NamesOf(sort);
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, names.sortingTitle);
  long sorted = count;
  RecordPassReader<HistoryRecord> history(*program.historyFile);
  for (long i = 1; i <= count; ++i) {
    if (StopRequested(console)) {
      sorted = 0;
      break;
    }
    const HistoryRecord record = history.Read(i);
    WriteAt(console, 12, 12, "Reading record#: " + FormatNumber(static_cast<double>(i)));
    // The number whole at any size, with the blank of its sign.
    program.sortLists.Set(static_cast<std::size_t>(i), HistorySortKey(record, sort),
                          " " + std::to_string(i));
  }
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Begin Sort...");
  KeySort(program.sortLists, static_cast<std::size_t>(sorted));
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Done...");
  ShortPause(console);
  DrawFramedScreen(console, kHistfileSortedColours, program.ReadConfig().ColourOn(),
                   "LIST/PRINT SORTED DATA");
  return {std::string(names.sequenceName), sorted};
}

}  // namespace duebook
