#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "checkrun/CheckRunProgram.h"
#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "toolkit/PassPauses.h"
#include "toolkit/PrintedOutput.h"
#include "toolkit/Prompts.h"
#include "toolkit/ReportPrinter.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

std::string Dollars(Cents amount) {
  return FormatAmount(amount, AmountFormat::kFixedDollar);
}

// What a listed amount may take: up to a blank before the balance (columns 53 to 63), and for
// the balance up to the frame (65 to 78).
constexpr std::size_t kListedAmountRoom = 11;
constexpr std::size_t kListedBalanceRoom = 14;

std::string ListedDollars(Cents amount, std::size_t room) {
  return FormatAmountIn(amount, AmountFormat::kFixedDollar, room);
}

// The balance after paying amount, held at the largest balance either way rather than
// overflowing on an absurd beginning balance.
Cents LessPaid(Cents balance, Cents amount) {
  constexpr Cents kLargest = std::numeric_limits<Cents>::max();
  Cents result = 0;
  if (__builtin_sub_overflow(balance, amount, &result)) return amount > 0 ? -kLargest : kLargest;
  return std::clamp(result, -kLargest, kLargest);
}

// Reads record n, showing on the message line how far the register has got. The listing on
// the screen waits at every screenful and reads record by record; the printout reads blocks.
template <typename Payables>
PayableRecord& ReadShowingProgress(CheckRunProgram& program, Payables& payables, long n) {
  Console& console = program.console;
  BlankAt(console, kMessageLine, 41, 38);
  WriteAt(console, kMessageLine, 45, "Reading record# " + FormatNumber(static_cast<double>(n)));
  program.payable = payables.Read(n);
  return program.payable;
}

void ShowListingHead(Console& console, Cents balance) {
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "CHECK REGISTER LISTING");
  WriteAt(console, kMessageLine, 3, "Starting Balance: " + Dollars(balance));
  WriteAt(console, kMessageLine, 52, "Run Date: " + console.platform().clock.Date());
  WriteColumnHeadings(
      console, 5,
      {{3, "DATE PAID"}, {16, "CHECK#"}, {23, "VENDOR"}, {57, "AMOUNT"}, {67, "BALANCE"}}, 3, 76);
}

// The register on the screen, 15 checks a screen; the file is not changed. Only bills coded
// "X" in capitals are listed.
void ListRegister(CheckRunProgram& program, Cents balance) {
  Console& console = program.console;
  constexpr int kFirstRow = 7;
  constexpr int kRowAfterLast = 22;
  ShowListingHead(console, balance);
  int row = kFirstRow;
  const long count = program.payablesFile->Count();
  for (long n = 1; n <= count && !StopRequested(console); ++n) {
    const PayableRecord& bill = ReadShowingProgress(program, *program.payablesFile, n);
    if (bill.payCode != "X") continue;
    const Cents amount = CentsValue(bill.paymentAmount);
    balance = LessPaid(balance, amount);
    WriteAt(console, row, 3, bill.datePaid);
    WriteAt(console, row, 16, bill.checkNumber);
    WriteAt(console, row, 23, bill.vendorName);
    WriteAt(console, row, 53, ListedDollars(amount, kListedAmountRoom));
    WriteAt(console, row, 65, ListedDollars(balance, kListedBalanceRoom));
    if (++row == kRowAfterLast) {
      ClearMessageLine(console);
      WriteAt(console, kMessageLine, 3, "Press RETURN to Continue: ");
      WaitAnyKey(console);
      ShowListingHead(console, balance);
      row = kFirstRow;
    }
  }
}

void PrintPageHeader(PrintedOutput& out, int page) {
  const std::string rule(127, '=');
  out.Line(rule);
  out.Print("DATE PAID").Tab(13).Print("CHECK#").Tab(20).Print("VENDOR").Tab(52);
  out.Print("DESCRIPTION").Tab(88).Print("AMOUNT PAID").Tab(105).Print("BALANCE").Tab(120);
  out.Print("PAGE").Line(FormatNumber(page));
  out.Line(rule);
}

// The register on the printer. Every bill printed is coded "Z" at once, ready to be moved to
// the history file; a printer failure or a stop leaves those already printed coded.
void PrintRegister(CheckRunProgram& program, Cents balance, OperationPauses& operation) {
  Console& console = program.console;
  ClearMessageLine(console);
  const PrinterFamily family = AskPrinterFamily(console);
  std::unique_ptr<OutputChannel> channel =
      console.platform().devices.OpenPrintJob(PrintJobKind::kRegister);
  WaitForPrinterReady(console, "Press RETURN when printer ready ->");
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "CHECK REGISTER PRINTOUT");
  WriteAt(console, 12, 12, "Output going to print device...");

  PrintedOutput out(*channel);
  StartReportPrinting(out, family);
  out.Print("CHECK REGISTER LOG")
      .Tab(50)
      .Print("RUN DATE: ")
      .Print(console.platform().clock.Date());
  out.Tab(80).Print("STARTING BALANCE: ").Line(Dollars(balance));
  out.Line();
  int page = 1;
  PrintPageHeader(out, page);

  // A page holds 52 checks under its first header and 53 under each later one.
  constexpr int kLinesPerPage = 60;
  int lines = 8;
  RecordPassReader<PayableRecord> payables(*program.payablesFile);
  PassPauses pauses(operation);
  const long count = payables.Count();
  for (long n = 1; n <= count && !StopRequested(console); ++n) {
    PayableRecord& bill = ReadShowingProgress(program, payables, n);
    bill.payCode = UpperCase(bill.payCode);
    if (bill.payCode != "X") continue;
    const Cents amount = CentsValue(bill.paymentAmount);
    balance = LessPaid(balance, amount);
    out.Print(bill.datePaid).Tab(13).Print(bill.checkNumber).Tab(20).Print(bill.vendorName);
    out.Tab(52).Print(bill.remittance1.substr(0, 35)).Tab(90).Print(Dollars(amount));
    out.Tab(103).Line(Dollars(balance));
    if (++lines == kLinesPerPage) {
      PrintPageHeader(out, ++page);
      lines = 7;
    }
    bill.payCode = "Z";
    program.payablesFile->Write(n, bill);
    pauses.AfterRecord();
  }
  // Each "Z" changes one byte, which no power loss tears; one sync makes them all durable.
  program.payablesFile->Sync();

  out.Line();
  out.Print("END OF REGISTER DATA").Tab(50).Print("ENDING BALANCE: ").Line(Dollars(balance));
  FinishReportPrinting(out, family);
  channel->Close();
}

// Asked again until it is a plain amount.
std::string AskBeginningBalance(Console& console) {
  for (;;) {
    ClearMessageLine(console);
    WriteAt(console, kMessageLine, 3, "Enter beginning balance: ");
    std::string typed = ReadLine(console);
    if (IsPlainAmount(typed)) return typed;
    ShowNotAnAmount(console, typed);
  }
}

}  // namespace

void RunCheckRegister(CheckRunProgram& program) {
  OperationPauses pauses(program.console, program.payablesFile->Count());
  RunCheckRegister(program, pauses);
}

void RunCheckRegister(CheckRunProgram& program, OperationPauses& pauses) {
  Console& console = program.console;
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "LIST/PRINT CHECK REGISTER");
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "LIST/PRINT CHECK REGISTER DATA (Y/N) --> ");
  if (WaitYesNo(console) == "N") {
    ClearScreen(console);
    return;
  }
  const Cents balance = CentsValue(AskBeginningBalance(console));
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "SELECT:  1) List;  2) Print --> ");
  if (WaitForKeyAmong(console, "12") == "2") {
    PrintRegister(program, balance, pauses);
  } else {
    ListRegister(program, balance);
  }
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 3, "End of Register Data");
  WriteAt(console, kMessageLine, 45, "Press RETURN to continue -->");
  WaitAnyKey(console);
  ClearScreen(console);
}

}  // namespace duebook
