/*
 * Lists the history in file order, on screen or on paper, and ends with the total paid.
 * HistorySummary reads from the chosen start record, passes over those that do not count, and
 * gives the others to ListRecord or PrintRecord. Both share the SummaryRun, whose line count, page
 * number, total and heading vendor carry over from one record to the next. The line count starts
 * at the heading's allowance, and the page functions set it back there at each break. Leaving
 * early, by quitting or by a stop request, still leads to the total.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "histfile/SummaryRun.h"
#include "toolkit/Prompts.h"
#include "toolkit/RecordNumber.h"
#include "toolkit/ReportLine.h"
#include "toolkit/ReportPrinter.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// Screen rows come from the line count: the first record has count 4 and goes to row 7, the
// sixteenth has count 19 and goes to row 22.
constexpr int kFirstRecordRow = 7;
constexpr int kScreenHeadingLines = 4;
constexpr int kScreenPageLines = 20;  // 16 records a page
constexpr int kPaperHeadingLines = 12;
constexpr int kPaperPageLines = 60;
// A check takes at most six lines, its own, four remittances and the empty one, so one started at
// a count of 49 ends at 55, short of 60.
constexpr int kPaperRoomForACheck = 10;  // a check line, four remittance lines and more
constexpr std::size_t kLastColumn = 78;

std::string Number(long n) {
  return FormatNumber(static_cast<double>(n));
}

std::string Amount(Cents amount) {
  return FormatAmount(amount, AmountFormat::kFixedDollar);
}

// The record to begin with, asked until it lies within the file; Enter alone is record 1.
long AskStartRecord(Console& console, long count) {
  for (;;) {
    ClearMessageLine(console);
    WriteAt(console, kMessageLine, 5, "Enter file# to begin or {RETURN} for all: ");
    const std::string typed = ReadLine(console);
    // Enter is handled before the range check, so in an empty file it still gives 1, and the scan
    // then reads nothing.
    if (typed.empty()) return 1;
    const CheckedRecordNumber start =
        CheckRecordNumber(typed, count, RecordNumberRounding::kAfterCheck);
    if (start.check == RecordNumberCheck::kInFile) return start.number;
    ClearMessageLine(console);
    WriteAt(console, kMessageLine, 5, "File# out of range!");
    // The pause keeps the message readable, because the next turn of the loop clears the line at
    // once.
    ShortPause(console);
  }
}

// Both overloads fill the same five fields, so a heading can be built before a history record has
// been read and from the latest one afterwards.
HeadingVendor HeadingVendorOf(const VendorRecord& vendor) {
  return {vendor.vendorName, vendor.address2, vendor.city, vendor.state, vendor.zip};
}

HeadingVendor HeadingVendorOf(const HistoryRecord& record) {
  return {record.vendorName, record.address2, record.city, record.state, record.zip};
}

// Whether record counts in the summary: always, or when its vendor number from the second
// character on is the chosen vendor's. The comparison is shown as it is made.
bool Counts(SummaryRun& run, const HistoryRecord& record) {
  if (run.vendor == nullptr) return true;
  Console& console = run.program.console;
  const std::string_view vendorNumber = record.vendorNumber;
  // The min keeps substr within an empty vendor number, where position 1 would throw. For V0012
  // the text 0012 is compared as the number 12, so the leading letter and zeros do not matter.
  const double n = NumericValue(vendorNumber.substr(std::min<std::size_t>(1, vendorNumber.size())));
  // Columns 41 to 78 are blanked first, so a shorter comparison leaves nothing of a longer one
  // behind.
  BlankAt(console, kMessageLine, 41, 38);
  WriteAt(console, kMessageLine, 52,
          "Comparing " + FormatNumber(run.vendor->targetNumber) + " --> " + FormatNumber(n));
  return n == run.vendor->targetNumber;
}

// One record's row on screen; false when the user quits at the page break that follows.
bool ListRecord(SummaryRun& run, long i, const HistoryRecord& record, Cents amount) {
  Console& console = run.program.console;
  const std::string line = LaidOut({{3, Number(i)},
                                    {9, record.vendorNumber},
                                    {15, std::string_view(record.vendorName).substr(0, 26)},
                                    {47, record.checkNumber},
                                    // up to a blank before the date
                                    {55, FormatAmountIn(amount, AmountFormat::kFixedDollar, 12)},
                                    {68, record.datePaid}},
                                   kLastColumn);
  // The row is laid out from column 1 but written from column 3, so its first two characters are
  // dropped and the frame at the left stays whole.
  WriteAt(console, kFirstRecordRow + run.lines - kScreenHeadingLines, 3,
          std::string_view(line).substr(2));
  // The break comes as soon as the sixteenth row is filled, even if no record follows. The count
  // and page are moved on before the question, ready for the new heading.
  if (++run.lines < kScreenPageLines) return true;
  ++run.page;
  run.lines = kScreenHeadingLines;
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Press <C> To Continue or <Q> to quit: ");
  if (WaitForKeyAmong(console, "CQ") == "Q") return false;
  ShowSummaryScreenHeading(run);
  return true;
}

// One check on paper: its line, the remittance lines that are not blank and an empty line.
void PrintRecord(SummaryRun& run, long i, const HistoryRecord& record, Cents amount) {
  WriteAt(run.program.console, 14, 12, "Printing Record# " + Number(i));
  PrintedOutput& paper = *run.paper;
  paper.Line(LaidOut({{1, Number(i)},
                      {6, record.vendorNumber},
                      {12, record.vendorName},
                      {45, record.checkNumber},
                      {55, Amount(amount)},
                      {70, record.datePaid},
                      {90, record.invoiceNumber}}));
  ++run.lines;
  for (const std::string* remittance :
       {&record.remittance1, &record.remittance2, &record.remittance3, &record.remittance4}) {
    // The test for empty must come first, as front needs a character. A line that begins with a
    // blank counts as blank, whatever follows it.
    if (remittance->empty() || remittance->front() == ' ') continue;
    paper.Tab(14).Line(*remittance);
    ++run.lines;
  }
  paper.Line();
  ++run.lines;
  // A new page starts once the count reaches 50. After a last check that reaches it, the total is
  // printed under a fresh heading.
  if (run.lines + kPaperRoomForACheck < kPaperPageLines) return;
  ++run.page;
  paper.Code("\f").EndLine();
  run.lines = kPaperHeadingLines;
  PrintSummaryHeading(run);
}

void EndPrintedSummary(SummaryRun& run) {
  PrintedOutput& paper = *run.paper;
  paper.Line();
  paper.Line(LaidOut({{20, "Total Paid:"}, {55, Amount(run.total)}}));
  ClearMessageLine(run.program.console);
  // The closing codes still go to the paper, so the channel is closed after them.
  FinishReportPrinting(paper, PrinterFamily::kDotMatrix);
  run.channel->Close();
}

}  // namespace

// The start record is asked before the run is set up, so a printed summary sends nothing until the
// answer is in range. A null vendor means that every record counts.
void HistorySummary(HistFileProgram& program, ListingOutput output, const VendorScope* vendor) {
  Console& console = program.console;
  const long count = program.historyFile->Count();
  const long start = AskStartRecord(console, count);
  SummaryRun run{.program = program, .vendor = vendor};
  if (vendor != nullptr) run.headingVendor = HeadingVendorOf(vendor->vendor);
  ClearMessageLine(console);
  if (output == ListingOutput::kPaper) {
    StartPrintedSummary(run);
  } else {
    ShowSummaryScreenHeading(run);
  }

  // Set after the first heading is out, so the count begins at the allowance for the kind of
  // output in use.
  run.lines = run.Printing() ? kPaperHeadingLines : kScreenHeadingLines;
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, "Scanning Historical File....");
  RecordPassReader<HistoryRecord> history(*program.historyFile);
  // The stop request is looked at before each read, so a record already begun is finished.
  for (long i = start; i <= count && !StopRequested(console); ++i) {
    const HistoryRecord record = history.Read(i);
    if (run.Printing()) WriteAt(console, 12, 12, "Reading Record# " + Number(i));
    if (!Counts(run, record)) continue;
    // Updated before the record is shown, because a page break inside ListRecord or PrintRecord
    // draws the next heading from it.
    run.headingVendor = HeadingVendorOf(record);
    const Cents amount = CentsValue(record.paymentAmount);
    // The sum is kept in whole cents, so ten payments of 0.10 make exactly 1.00.
    run.total = AddCents(run.total, amount);
    if (run.Printing()) {
      PrintRecord(run, i, record, amount);
    } else if (!ListRecord(run, i, record, amount)) {
      break;
    }
  }

  if (run.Printing()) {
    EndPrintedSummary(run);
  } else {
    ClearMessageLine(console);
    WriteAt(console, kMessageLine, 3, "Total " + Amount(run.total));
  }
  WriteAt(console, kMessageLine, 60, "Press RETURN ->");
  WaitAnyKey(console);
}

}  // namespace duebook
