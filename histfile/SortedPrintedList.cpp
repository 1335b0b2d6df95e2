/*
 * Prints history records in an order that has already been worked out, as a paged paper listing
 * with a running record number on the screen. PrintSorted waits for the printer, opens the print
 * job, prints the first heading and then one line for each record number; when the run reports a
 * full page, the heading is printed again. A stop asked for by the user ends only the loop, so the
 * print job is still finished and closed.
 */
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/NumberFormat.h"
#include "datafiles/RecordView.h"
#include "histfile/HistFileProgram.h"
#include "histfile/HistoryScreens.h"
#include "histfile/SortedListing.h"
#include "toolkit/Prompts.h"
#include "toolkit/ReportLine.h"
#include "toolkit/ReportPrinter.h"
#include "toolkit/ReportRun.h"
#include "toolkit/RunCounters.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// How many records ahead of the one printed are asked for.
constexpr std::size_t kReadAhead = 16;

// 55 records a page.
constexpr PageCounter kSortedPaperPages{.length = 60, .lines = 5, .linesAfterBreak = 5};

void PrintPageHeader(ReportRun& run, const std::string& sequenceName) {
  PrintedOutput& paper = *run.paper;
  const std::string rule(120, '=');
  paper.Line(SortedListingTitle(run.console.platform().clock, sequenceName) +
             "                            PAGE " + FormatNumber(run.paperPages.page));
  paper.Line().Line().Line(rule);
  paper.Tab(3).Print("VENDOR#").Tab(12).Print("VENDOR/PAYEE NAME").Tab(48).Print("CHECK#");
  paper.Tab(58).Print("DATE").Tab(70).Print("AMOUNT").EndLine();
  paper.Line(rule);
}

}  // namespace

void PrintSorted(HistFileProgram& program, const SortedHistory& sorted) {
  Console& console = program.console;
  DrawFramedScreen(console, kHistfileListColours, program.ReadConfig().ColourOn(),
                   "PRINT HISTORY FILE DATA");
  WaitForPrinterReady(console, "Prepare printer; press <RETURN> when ready:");
  ReportRun run{.console = console, .paperPages = kSortedPaperPages};
  // The job is opened before run.paper and run.channel are used: the initialiser above sets
  // neither of them.
  run.OpenPrintJob(PrintJobKind::kListing);
  run.paper->Code("\x1b\x0f");  // condensed print, the page header on the same line
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Data now being printed.....");

  PrintPageHeader(run, sorted.sequenceName);
  // The records in sorted order are read all over the file: from the sort's view, not a read
  // each, and asked for a few records ahead.
  const RecordView& history = sorted.records;
  const std::vector<long>& order = sorted.recordNumbers;
  RunCounters progress(console, {{12, 12, "Printing record#: "}});
  SortedListingLine printed;
  for (std::size_t p = 0; p < order.size(); ++p) {
    if (StopRequested(console)) break;
    PrefetchPagesAhead(history, p, order.size(), [&order](std::size_t q) { return order[q]; });
    // The bound keeps the look-ahead inside the list: with 20 records, p = 3 asks for order[19]
    // and from p = 4 on nothing more is asked for.
    if (p + kReadAhead < order.size()) SortedListingLine::Prefetch(history, order[p + kReadAhead]);
    const long r = order[p];
    progress.Set(0, r);
    run.paper->Line(printed.Of(history.Read(r), kUnboundedLine));
    if (!run.CountPrinted()) continue;
    progress.Show();
    ClearScreen(console);
    PrintPageHeader(run, sorted.sequenceName);
  }
  // The loop calls Show only at a page break; this call covers a last page that is not full and a
  // stop part-way.
  progress.Show();
  FinishReportPrinting(*run.paper, PrinterFamily::kDotMatrix);
  run.channel->Close();
  WaitAtEndOfPrintedListing(console);
}

}  // namespace duebook
