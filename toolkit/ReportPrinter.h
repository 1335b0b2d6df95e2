#pragma once

#include <string_view>

namespace duebook {

class Console;
class PrintedOutput;

// The two printer families a printed report is made for.
enum class PrinterFamily { kLaser, kDotMatrix };

// "Select printer type: 1) Laser; 2) Dot-Matrix --> " at row 24, column 3; keys until 1 or 2.
PrinterFamily AskPrinterFamily(Console& console);

// The caller's prompt centred on a cleared message line, then any key: the user readies the
// paper before anything is sent.
void WaitForPrinterReady(Console& console, std::string_view prompt);

// Before a report: the dot-matrix printer is reset and put in condensed print, the laser
// printer set to 17 characters per inch; each code on a line of its own.
void StartReportPrinting(PrintedOutput& out, PrinterFamily family);

// After a report: the dot-matrix printer gets a form feed and its reset on lines of their own,
// the laser printer the reset that ejects the page, with no line end.
void FinishReportPrinting(PrintedOutput& out, PrinterFamily family);

// The end of a printed listing on the screen: "End of Data..." at (24, 3), any key, and the
// screen cleared.
void WaitAtEndOfPrintedListing(Console& console);

}  // namespace duebook
