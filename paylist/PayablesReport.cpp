#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/RecordView.h"
#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "paylist/PayablesRun.h"
#include "paylist/ReportTotals.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ReportLine.h"
#include "toolkit/RunCounters.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kFirstListedRow = 7;
constexpr int kScreenPageLength = 20;  // the screen's page breaks once its count exceeds it
constexpr PageCounter kScreenPages{
    .length = kScreenPageLength + 1, .lines = 5, .linesAfterBreak = 6};
constexpr PageCounter kPaperPages{.length = 59, .lines = 5, .linesAfterBreak = 6};

std::string Amount(Cents amount, AmountFormat format) {
  return FormatAmount(amount, format);
}

// The items a report shows at every bill: its running totals on the message line, and on
// paper the bill it prints.
enum ReportItem : std::size_t { kTotalsItem, kPrintedItem };

// What a report lays out at every bill, in room kept from one bill to the next.
struct ReportLayout {
  explicit ReportLayout(Console& console)
      : items(console, {{kMessageLine, kTotalColumn, ""}, {20, 12, "Printing Record# "}}) {}

  // Each total keeps a blank before the next text, the last one clear of the frame. A total is
  // formatted again only when it changed: most bills leave the selected one as it was.
  void SetTotals(const ReportTotals& totals) {
    if (totalText.empty() || totals.total != totalFormatted) {
      totalText = "Total: ";
      totalText += total.FormatIn(totals.total, AmountFormat::kFloatingDollar, 12);
      totalFormatted = totals.total;
    }
    if (selectedText.empty() || totals.selected != selectedFormatted) {
      selectedText = "Selected: ";
      selectedText += selected.FormatIn(totals.selected, AmountFormat::kFloatingDollar, 14);
      selectedFormatted = totals.selected;
    }
    const std::string_view shown = LayOut(line, {{kTotalColumn, totalText}, {55, selectedText}});
    items.SetText(kTotalsItem, shown.substr(kTotalColumn - 1));
  }

  static constexpr int kTotalColumn = 35;

  RunCounters items;
  std::string line;
  std::string totalText;  // empty until the first total is formatted
  std::string selectedText;
  Cents totalFormatted = 0;
  Cents selectedFormatted = 0;
  AmountText total;
  AmountText selected;
  NumberText number;
  AmountText amount;
};

// The fields a report shows of a bill, as they stand in its bytes, its pay code upper-cased.
struct ReportedBill {
  explicit ReportedBill(std::string_view bytes)
      : vendorNumber(BytesOf(bytes, kVendorNumber)),
        vendorName(BytesOf(bytes, kVendorName)),
        accountNumber(BytesOf(bytes, kAccountNumber)),
        amountDue(BytesOf(bytes, kAmountDue)),
        dueDate(BytesOf(bytes, kDueDate)),
        payCode(UpperCase(BytesOf(bytes, kPayCode)[0])) {}

  std::string_view PayCode() const { return {&payCode, 1}; }

  // Asks for the bytes of bill n that a ReportedBill reads, a few bills ahead of its own.
  static void Prefetch(const RecordView& payables, long n) {
    PrefetchFields(
        payables, n,
        {&kVendorNumber, &kVendorName, &kAccountNumber, &kAmountDue, &kDueDate, &kPayCode});
  }

  static inline const RecordField<PayableRecord> kVendorNumber =
      FieldOf(&PayableRecord::vendorNumber);
  static inline const RecordField<PayableRecord> kVendorName = FieldOf(&PayableRecord::vendorName);
  static inline const RecordField<PayableRecord> kAccountNumber =
      FieldOf(&PayableRecord::accountNumber);
  static inline const RecordField<PayableRecord> kAmountDue = FieldOf(&PayableRecord::amountDue);
  static inline const RecordField<PayableRecord> kDueDate = FieldOf(&PayableRecord::dueDate);
  static inline const RecordField<PayableRecord> kPayCode = FieldOf(&PayableRecord::payCode);

  std::string_view vendorNumber;
  std::string_view vendorName;
  std::string_view accountNumber;
  std::string_view amountDue;
  std::string_view dueDate;
  char payCode;
};

void PrintDetail(PayablesRun& run, ReportLayout& layout, long n, const ReportedBill& bill,
                 Cents amountDue) {
  const std::string_view amount =
      layout.amount.Format(amountDue, AmountFormat::kFloatingDollarComma);
  run.paper->Line(LayOut(layout.line, {{1, layout.number.Format(static_cast<double>(n))},
                                       {7, bill.vendorNumber},
                                       {13, bill.vendorName},
                                       {50, bill.accountNumber},
                                       {80, amount},
                                       {96, bill.dueDate},
                                       {113, bill.PayCode()}}));
  layout.items.Set(kPrintedItem, n);
  if (run.CountPrinted()) PrintPaperHead(run);
}

void ListDetail(PayablesRun& run, ReportLayout& layout, long n, const ReportedBill& bill,
                Cents amountDue) {
  Console& console = run.console;
  // The listed lines are the screen itself: the totals are written before each.
  layout.items.Show();
  // Up to a blank before the code.
  constexpr std::size_t kAmountRoom = 11;
  const std::string amount = FormatAmountIn(amountDue, AmountFormat::kFloatingDollar, kAmountRoom);
  const std::string line = LaidOut({{2, FormatNumber(static_cast<double>(n))},
                                    {7, bill.vendorNumber},
                                    {13, bill.vendorName},
                                    {44, bill.dueDate},
                                    {54, bill.accountNumber.substr(0, 9)},
                                    {63, amount},
                                    {75, bill.PayCode()}});
  WriteAt(console, kFirstListedRow + run.screenPages.linesOnPage, 2,
          std::string_view(line).substr(1));
  if (!run.screenPages.Count()) return;
  run.screenPages.NewPage();
  CentreText(console, kMessageLine, "Press Return To Continue: ");
  WaitAnyKey(console);
  ShowScreenHead(run);
  ClearMessageLine(console);
}

// The record number at position p of the report's order.
long RecordAt(const PayListProgram& program, Report report, long p) {
  if (report != Report::kByDueDate) return p;
  return program.dueDateOrder->recordNumbers[static_cast<std::size_t>(p - 1)];
}

void EndPrintedReport(PayablesRun& run, const ReportTotals& totals) {
  Console& console = run.console;
  PrintedOutput& paper = *run.paper;
  paper.Line();
  paper.Line(LaidOut(
      {{50, "Total Payables:"}, {80, Amount(totals.total, AmountFormat::kFloatingDollarComma)}}));
  paper.Line();
  paper.Line(LaidOut({{50, "Total Selected:"},
                      {80, Amount(totals.selected, AmountFormat::kFloatingDollarComma)}}));
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "***** END OF REPORT DATA *****");
  FinishReportPrinting(paper, run.family);
  run.channel->Close();
  PlayCue(console, Cue::kHighBeep);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Press any key to continue");
  WaitAnyKey(console);
  RestartPayList(run.program);
}

void EndListedReport(PayablesRun& run) {
  Console& console = run.console;
  const int c = run.screenPages.lines;
  if (kScreenPageLength - c >= 2) {
    CentreText(console, c + 2, "***** END OF REPORT DATA *****");
    PlayCue(console, Cue::kHighBeep);
    CentreText(console, c + 3, "Press any key to continue");
  } else {
    PlayCue(console, Cue::kHighBeep);
    WriteAt(console, kMessageLine, 3, "Press any key to continue");
  }
  WaitAnyKey(console);
  RestartPayList(run.program);
}

}  // namespace

void RunReport(PayListProgram& program, Report report) {
  PayablesRun run(program, report, kScreenPages, kPaperPages);
  AskReportQuestions(run);
  ShowScreenHead(run);
  if (run.Printing()) PrintPaperHead(run);

  ReportTotals totals;
  ReportLayout layout(program.console);
  layout.SetTotals(totals);
  layout.items.Show();
  const bool byDueDate = report == Report::kByDueDate;
  const long count = byDueDate ? static_cast<long>(program.dueDateOrder->recordNumbers.size())
                               : program.payablesFile->Count();
  // In due-date order the bills are read all over the file: from memory, not a read each (from
  // the sort's view, which is not made twice), and asked for a few bills ahead.
  std::optional<RecordView> inFileOrder;
  const RecordView& payables = byDueDate ? program.dueDateOrder->bills
                                         : inFileOrder.emplace(program.payablesFile->Records());
  constexpr long kReadAhead = 16;
  for (long p = 1; p <= count && !StopRequested(program.console); ++p) {
    PrefetchPagesAhead(
        payables, static_cast<std::size_t>(p - 1), static_cast<std::size_t>(count),
        [&](std::size_t q) { return RecordAt(program, report, static_cast<long>(q) + 1); });
    if (p + kReadAhead <= count) {
      ReportedBill::Prefetch(payables, RecordAt(program, report, p + kReadAhead));
    }
    const long n = RecordAt(program, report, p);
    const ReportedBill bill(payables.Read(n));
    if (report != Report::kAllFileData && (bill.payCode == 'D' || bill.payCode == 'X')) continue;
    // Read once for the totals and the line.
    const Cents amountDue = CentsValue(bill.amountDue);
    totals.Count(amountDue, bill.payCode);
    layout.SetTotals(totals);
    if (report == Report::kSelected && bill.payCode != 'P') continue;
    if (run.Printing()) {
      PrintDetail(run, layout, n, bill, amountDue);
    } else {
      ListDetail(run, layout, n, bill, amountDue);
    }
  }
  layout.items.Show();
  if (run.Printing()) {
    EndPrintedReport(run, totals);
  } else {
    EndListedReport(run);
  }
}

}  // namespace duebook
