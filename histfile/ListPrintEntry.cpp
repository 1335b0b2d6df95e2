/*
 * Opens the list/print item: refuses an empty history, asks for screen or paper and then for
 * sorted or unsorted, and hands over to the matching listing. The vendor is passed on to the
 * unsorted summary.
 */
#include "histfile/HistFileProgram.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {

void ListPrintHistory(HistFileProgram& program, const VendorScope* vendor) {
  Console& console = program.console;
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "LIST/PRINT HISTORICAL FILE");
  // Any lookup result from before is dropped, also when the file turns out to be empty.
  program.lookup.foundFlag = FoundFlag::kUnset;
  const long count = program.historyFile->Count();
  // Refused before the questions, so the listings start with at least one record.
  if (count == 0) {
    CentreText(console, kMessageLine, "No data in file....");
    PlayCue(console, Cue::kErrorTone);
    ShortPause(console);
    return;
  }
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Select: 1=List; 2=Print --> ");
  const ListingOutput output =
      WaitForKeyAmong(console, "12") == "2" ? ListingOutput::kPaper : ListingOutput::kScreen;
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Select: <S>orted or <U>nsorted");
  if (WaitForKeyAmong(console, "SU") == "U") {
    HistorySummary(program, output, vendor);
    return;
  }
  // The sorted result stays here while the listing that borrows it runs.
  const SortedHistory sorted = SortHistory(program);
  if (output == ListingOutput::kPaper) {
    PrintSorted(program, sorted);
  } else {
    ListSortedOnScreen(program, sorted);
  }
}

}  // namespace duebook
