/*
 * Asks for the printer on the screen and sends the codes around a report; start and finish need
 * the same family, as their codes differ.
 */
#include "toolkit/ReportPrinter.h"

#include "toolkit/PrintedOutput.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {

PrinterFamily AskPrinterFamily(Console& console) {
  WriteAt(console, kMessageLine, 3, "Select printer type: 1) Laser; 2) Dot-Matrix --> ");
  return WaitForKeyAmong(console, "12") == "2" ? PrinterFamily::kDotMatrix : PrinterFamily::kLaser;
}

void WaitForPrinterReady(Console& console, std::string_view prompt) {
  ClearMessageLine(console);
  CentreText(console, kMessageLine, prompt);
  WaitAnyKey(console);
}

void StartReportPrinting(PrintedOutput& out, PrinterFamily family) {
  if (family == PrinterFamily::kDotMatrix) {
    // The reset goes first, since it would cancel condensed print.
    out.Code("\x1b@").EndLine();     // reset
    out.Code("\x1b\x0f").EndLine();  // condensed print
  } else {
    out.Code("\x1b(s17H").EndLine();
  }
}

void FinishReportPrinting(PrintedOutput& out, PrinterFamily family) {
  if (family == PrinterFamily::kDotMatrix) {
    out.Code("\f").EndLine();
    out.Code("\x1b@").EndLine();
  } else {
    // Split in two because E is a hex digit and would join the \x1b escape.
    out.Code(
        "\x1b"
        "E");
  }
}

void WaitAtEndOfPrintedListing(Console& console) {
  // Cleared first so that no longer, older message shows past this one's end.
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, "End of Data...Press RETURN to Continue ---> ");
  WaitAnyKey(console);
  ClearScreen(console);
}

}  // namespace duebook
