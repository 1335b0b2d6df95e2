#include <string>
#include <string_view>

#include "datafiles/RecordView.h"
#include "histfile/HistFileProgram.h"
#include "histfile/HistoryScreens.h"
#include "histfile/SortedListing.h"
#include "toolkit/PageCounter.h"
#include "toolkit/Prompts.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kFirstListedRow = 7;
// 17 records a page, down to row 23.
constexpr PageCounter kSortedScreenPages{.length = 22, .lines = 5, .linesAfterBreak = 5};
constexpr std::size_t kListLastColumn = 78;

// Without dividers: a full page reaches down to row 23.
void ShowPageHeader(HistFileProgram& program, const std::string& sequenceName) {
  Console& console = program.console;
  DrawStandardFrame(console, false);
  CentreInFrame(console, 3, SortedListingTitle(console.platform().clock, sequenceName));
  WriteColumnHeadings(
      console, 5,
      {{3, "VENDOR#"}, {12, "VENDOR NAME/PAYEE"}, {48, "CHECK#"}, {61, "DATE"}, {72, "AMOUNT"}}, 3,
      75);
}

// Asks at the foot of a full page whether the list goes on; false when the user quits.
bool NextPageWanted(Console& console) {
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Press <C> to Continue or 'Q' to Quit");
  return WaitForKeyAmong(console, "CQ") == "C";
}

}  // namespace

void ListSortedOnScreen(HistFileProgram& program, const SortedHistory& sorted) {
  Console& console = program.console;
  SetScheme(console, kHistfileListColours, program.ReadConfig().ColourOn());
  ClearScreen(console);
  ShowPageHeader(program, sorted.sequenceName);
  PageCounter pages = kSortedScreenPages;
  // The records in sorted order are read all over the file: from the sort's view, not a read
  // each.
  const RecordView& history = sorted.records;
  SortedListingLine listed;
  for (const long r : sorted.recordNumbers) {
    if (StopRequested(console)) break;
    const std::string_view line = listed.Of(history.Read(r), kListLastColumn);
    WriteAt(console, kFirstListedRow + pages.linesOnPage, 3, line.substr(2));
    if (!pages.Count()) continue;
    if (!NextPageWanted(console)) break;
    ClearScreen(console);
    ShowPageHeader(program, sorted.sequenceName);
    pages.NewPage();
  }
  CentreText(console, kMessageLine, "End of Data...Press any key to continue");
  WaitAnyKey(console);
}

}  // namespace duebook
