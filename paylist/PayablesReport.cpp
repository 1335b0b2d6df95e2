#include <string>

#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "paylist/ReportRun.h"
#include "paylist/ReportTotals.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ReportLine.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kFirstListedRow = 7;
constexpr int kScreenPageLength = 20;
constexpr int kScreenHeadLines = 5;
constexpr int kScreenLinesAfterBreak = 6;
constexpr int kPaperPageLength = 59;
constexpr int kPaperHeadLines = 5;
constexpr int kPaperLinesAfterBreak = 6;

std::string Amount(Cents amount, AmountFormat format) {
  return FormatAmount(amount, format);
}

std::string RecordNumber(long n) {
  return FormatNumber(static_cast<double>(n));
}

// Where the loop stands: the screen row and line counter, and the printed line counter.
struct ReportPage {
  int row = kFirstListedRow;
  int screenLines = kScreenHeadLines;
  int paperLines = kPaperHeadLines;
};

void ShowTotals(Console& console, const ReportTotals& totals) {
  // Each total keeps a blank before the next text, the last one clear of the frame.
  const std::string total =
      "Total: " + FormatAmountIn(totals.total, AmountFormat::kFloatingDollar, 12);
  const std::string selected =
      "Selected: " + FormatAmountIn(totals.selected, AmountFormat::kFloatingDollar, 14);
  constexpr int kTotalColumn = 35;
  const std::string line = LaidOut({{kTotalColumn, total}, {55, selected}});
  WriteAt(console, kMessageLine, kTotalColumn, std::string_view(line).substr(kTotalColumn - 1));
}

void PrintDetail(PayListProgram& program, ReportOutput& output, ReportPage& page, long n,
                 const PayableRecord& bill) {
  const std::string amount = Amount(CentsValue(bill.amountDue), AmountFormat::kFloatingDollarComma);
  output.paper->Line(LaidOut({{1, RecordNumber(n)},
                              {7, bill.vendorNumber},
                              {13, bill.vendorName},
                              {50, bill.accountNumber},
                              {80, amount},
                              {96, bill.dueDate},
                              {113, bill.payCode}}));
  WriteAt(program.console, 20, 12, "Printing Record# " + RecordNumber(n));
  if (++page.paperLines < kPaperPageLength) return;
  output.paper->Code("\f").EndLine();
  PrintPaperHead(program, output);
  page.paperLines = kPaperLinesAfterBreak;
}

void ListDetail(PayListProgram& program, const ReportOutput& output, ReportPage& page, long n,
                const PayableRecord& bill) {
  Console& console = program.console;
  // Up to a blank before the code.
  constexpr std::size_t kAmountRoom = 11;
  const std::string amount =
      FormatAmountIn(CentsValue(bill.amountDue), AmountFormat::kFloatingDollar, kAmountRoom);
  const std::string line = LaidOut({{2, RecordNumber(n)},
                                    {7, bill.vendorNumber},
                                    {13, bill.vendorName},
                                    {44, bill.dueDate},
                                    {54, bill.accountNumber.substr(0, 9)},
                                    {63, amount},
                                    {75, bill.payCode}});
  WriteAt(console, page.row, 2, std::string_view(line).substr(1));
  ++page.row;
  if (++page.screenLines <= kScreenPageLength) return;
  page.screenLines = kScreenLinesAfterBreak;
  CentreText(console, kMessageLine, "Press Return To Continue: ");
  WaitAnyKey(console);
  ShowScreenHead(program, output);
  ClearMessageLine(console);
  page.row = kFirstListedRow;
}

// The record number at position p of the report's order.
long RecordAt(const PayListProgram& program, Report report, long p) {
  if (report != Report::kByDueDate) return p;
  return static_cast<long>(NumericValue(program.sortLists.sortIndex[static_cast<std::size_t>(p)]));
}

void EndPrintedReport(PayListProgram& program, ReportOutput& output, const ReportTotals& totals) {
  Console& console = program.console;
  PrintedOutput& paper = *output.paper;
  paper.Line();
  paper.Line(LaidOut(
      {{50, "Total Payables:"}, {80, Amount(totals.total, AmountFormat::kFloatingDollarComma)}}));
  paper.Line();
  paper.Line(LaidOut({{50, "Total Selected:"},
                      {80, Amount(totals.selected, AmountFormat::kFloatingDollarComma)}}));
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "***** END OF REPORT DATA *****");
  FinishReportPrinting(paper, output.family);
  output.channel->Close();
  PlayCue(console, Cue::kHighBeep);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Press any key to continue");
  WaitAnyKey(console);
  RestartPayList(program);
}

void EndListedReport(PayListProgram& program, const ReportPage& page) {
  Console& console = program.console;
  const int c = page.screenLines;
  if (kScreenPageLength - c >= 2) {
    CentreText(console, c + 2, "***** END OF REPORT DATA *****");
    PlayCue(console, Cue::kHighBeep);
    CentreText(console, c + 3, "Press any key to continue");
  } else {
    PlayCue(console, Cue::kHighBeep);
    WriteAt(console, kMessageLine, 3, "Press any key to continue");
  }
  WaitAnyKey(console);
  RestartPayList(program);
}

}  // namespace

void RunReport(PayListProgram& program, Report report) {
  ReportOutput output = AskReportQuestions(program, report);
  ShowScreenHead(program, output);
  if (output.Printing()) PrintPaperHead(program, output);

  ReportTotals totals;
  ShowTotals(program.console, totals);
  ReportPage page;
  const long count = report == Report::kByDueDate ? static_cast<long>(program.sortedCount)
                                                  : program.payablesFile->Count();
  RecordPassReader<PayableRecord> payables(*program.payablesFile);
  for (long p = 1; p <= count && !StopRequested(program.console); ++p) {
    const long n = RecordAt(program, report, p);
    PayableRecord bill = payables.Read(n);
    bill.payCode = UpperCase(bill.payCode);
    if (report != Report::kAllFileData && (bill.payCode == "D" || bill.payCode == "X")) continue;
    totals.Count(bill);
    ShowTotals(program.console, totals);
    if (report == Report::kSelected && bill.payCode != "P") continue;
    if (output.Printing()) {
      PrintDetail(program, output, page, n, bill);
    } else {
      ListDetail(program, output, page, n, bill);
    }
  }
  if (output.Printing()) {
    EndPrintedReport(program, output, totals);
  } else {
    EndListedReport(program, page);
  }
}

}  // namespace duebook
