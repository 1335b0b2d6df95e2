#include <memory>
#include <string>

#include "datafiles/NumberFormat.h"
#include "histfile/HistFileProgram.h"
#include "histfile/HistoryScreens.h"
#include "histfile/SortedListing.h"
#include "toolkit/PrintedOutput.h"
#include "toolkit/Prompts.h"
#include "toolkit/ReportLine.h"
#include "toolkit/ReportPrinter.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kHeaderLines = 5;
constexpr int kLinesPerPage = 60;  // 55 records a page

void PrintPageHeader(HistFileProgram& program, PrintedOutput& paper,
                     const std::string& sequenceName, int page) {
  const std::string rule(120, '=');
  paper.Line(SortedListingTitle(program.console.platform().clock, sequenceName) +
             "                            PAGE " + FormatNumber(page));
  paper.Line().Line().Line(rule);
  paper.Tab(3).Print("VENDOR#").Tab(12).Print("VENDOR/PAYEE NAME").Tab(48).Print("CHECK#");
  paper.Tab(58).Print("DATE").Tab(70).Print("AMOUNT").EndLine();
  paper.Line(rule);
}

}  // namespace

void PrintSorted(HistFileProgram& program, const std::string& sequenceName, long count) {
  Console& console = program.console;
  DrawFramedScreen(console, kHistfileListColours, program.ReadConfig().ColourOn(),
                   "PRINT HISTORY FILE DATA");
  WaitForPrinterReady(console, "Prepare printer; press <RETURN> when ready:");
  const std::unique_ptr<OutputChannel> channel =
      console.platform().devices.OpenPrintJob(PrintJobKind::kListing);
  PrintedOutput paper(*channel);
  paper.Code("\x1b\x0f");  // condensed print, the page header on the same line
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Data now being printed.....");

  int page = 1;
  PrintPageHeader(program, paper, sequenceName, page);
  int lines = kHeaderLines;
  for (long p = 1; p <= count && !StopRequested(console); ++p) {
    const long r = SortedRecordAt(program, p);
    const HistoryRecord record = program.historyFile->Read(r);
    WriteAt(console, 12, 12, "Printing record#: " + FormatNumber(static_cast<double>(r)));
    paper.Line(SortedListingLine(record, kUnboundedLine));
    if (++lines < kLinesPerPage) continue;
    paper.Code("\f").EndLine();
    ClearScreen(console);
    PrintPageHeader(program, paper, sequenceName, ++page);
    lines = kHeaderLines;
  }
  FinishReportPrinting(paper, PrinterFamily::kDotMatrix);
  channel->Close();
  WaitAtEndOfPrintedListing(console);
}

}  // namespace duebook
