/*
 * Shows the payables file bill by bill in record order and holds each full page until a key is
 * pressed. A new page starts from a cleared screen with its headings drawn again, and the listing
 * ends in a closing wait of its own, which can also be called alone when there is nothing to list.
 */
#include "payedit/PayEditPresets.h"
#include "payedit/PayEditProgram.h"
#include "toolkit/BillSummaryLine.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kFirstRow = 7;
constexpr int kLinesPerPage = 16;

void DrawListingPage(Console& console) {
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "FILE CONTENTS");
  WriteBillHeadings(console, 5, kPayeditListingColumns);
}

}  // namespace

void ListPayables(PayEditProgram& program) {
  Console& console = program.console;
  DrawListingPage(console);
  const long count = program.payablesFile->Count();
  int lines = 0;
  for (long n = 1; n <= count; ++n) {
    // With lines from 0 to 15, the rows run from 7 to 22, clear of the message line.
    WriteBillLine(console, kFirstRow + lines, kPayeditListingColumns, n, program.payablesFile->Read(n));
    // A page that is exactly full waits too, even after the last bill.
    if (++lines == kLinesPerPage) {
      CentreText(console, kMessageLine, "Press any key to continue");
      WaitAnyKey(console);
      DrawListingPage(console);
      lines = 0;
    }
  }
  EndListing(program);
}

void EndListing(PayEditProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  PlayCue(console, Cue::kHighBeep);
  WriteAt(console, kMessageLine, 3, "End of Data..press RETURN: ");
  WaitAnyKey(console);
  ClearScreen(console);
}

}  // namespace duebook
