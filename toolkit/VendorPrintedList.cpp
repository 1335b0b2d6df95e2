/*
 * Prints the vendor listing as one printer job, in the record order a VendorSequence gives.
 * PrintVendorList picks the printer's codes and waits for the user, and only then opens the job,
 * sends the set-up code and writes the first header. After that it reads the records one by one,
 * prints a line for each and starts a new page whenever the line count reaches its limit. A stop
 * request ends the loop early but not the job: the form feed, the reset and the closing still
 * follow.
 */
#include "toolkit/VendorPrintedList.h"

#include <string>
#include <string_view>

#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "toolkit/Console.h"
#include "toolkit/PrintedOutput.h"
#include "toolkit/Prompts.h"
#include "toolkit/ReportPrinter.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// The page header counts as 5 of a page's 60 lines, though it prints 6: 55 records a page.
constexpr int kLinesPerPage = 60;
constexpr int kHeaderLines = 5;

// The two printer families: condensed print before the job; after it a form feed and the
// reset, the laser's with no line ends, the dot-matrix printer's each on a line of its own.
struct PrinterCodes {
  std::string_view setUp;
  bool setUpEndsLine;
  std::string_view reset;
  bool endOfJobLines;
};
constexpr PrinterCodes kLaser{"\033(s17H", true, "\033E", false};
constexpr PrinterCodes kDotMatrix{"\033\017", false, "\033@", true};

// Text shorter than length comes back whole. The result is a view, so the string behind text must
// outlive it.
std::string_view First(std::string_view text, std::size_t length) {
  return text.substr(0, length);
}

void PrintPageHeader(VendorListingContext& context, PrintedOutput& out,
                     const VendorSequence& sequence, int page) {
  const std::string rule(context.settings.printedRules, '=');
  out.Line(sequence.PageTitle(context.console.platform().clock) +
           "                            PAGE " + FormatNumber(page));
  out.Line().Line().Line(rule);
  out.Tab(1).Print("FILE#").Tab(7).Print("VENDOR#").Tab(15).Print("ACCOUNT NO.");
  out.Tab(43).Print("VENDOR NAME").Tab(70).Print("ADDRESS").Tab(97).Print("CITY");
  out.Tab(114).Print("STATE").Tab(120).Print("ZIP").EndLine();
  out.Line(rule);
}

// A first address line that names the vendor's accounts department gives way to the second.
std::string_view AddressOf(const VendorRecord& vendor) {
  // Upper-casing makes the test ignore case: "Accounts Payable" in address1 puts address2 in the
  // column, even when address2 is empty.
  const bool accountsLine = UpperCase(vendor.address1).starts_with("ACCOUNT");
  return First(accountsLine ? vendor.address2 : vendor.address1, 25);
}

void PrintRecordLine(PrintedOutput& out, long recordNumber, const VendorRecord& vendor) {
  out.Tab(1).Print(FormatNumber(static_cast<double>(recordNumber)));
  // The cuts keep a long field off the next column: 25 characters from column 15 end at column 39,
  // and the name starts at 43.
  out.Tab(7).Print(vendor.vendorNumber).Tab(15).Print(First(vendor.accountNumber, 25));
  out.Tab(43).Print(First(vendor.vendorName, 25)).Tab(70).Print(AddressOf(vendor));
  out.Tab(97).Print(First(vendor.city, 15)).Tab(114).Print(vendor.state);
  out.Tab(117).Print(vendor.zip).EndLine();
}

// Both results are constants of this namespace, so the reference stays valid for the whole job.
const PrinterCodes& ChoosePrinter(VendorListingContext& context) {
  if (!context.settings.asksPrinterType) return kDotMatrix;
  return AskPrinterFamily(context.console) == PrinterFamily::kLaser ? kLaser : kDotMatrix;
}

}  // namespace

void PrintVendorList(VendorListingContext& context, const VendorSequence& sequence) {
  Console& console = context.console;
  context.NewScreen("PRINT  VENDOR FILE DATA");
  const PrinterCodes& codes = ChoosePrinter(context);
  WaitForPrinterReady(console, "Prepare printer; press <RETURN> when ready:");

  auto channel = console.platform().devices.OpenPrintJob(PrintJobKind::kListing);
  PrintedOutput out(*channel);
  out.Code(codes.setUp);
  if (codes.setUpEndsLine) out.EndLine();
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Data now being printed.....");
  int page = 1;
  PrintPageHeader(context, out, sequence, page);
  int lineCount = kHeaderLines;
  RecordPassReader<VendorRecord> vendors(context.vendors);
  for (long i = 1; i <= sequence.count && !StopRequested(console); ++i) {
    const long recordNumber = sequence.RecordAt(i);
    const VendorRecord vendor = vendors.Read(recordNumber);
    WriteAt(console, 12, 12,
            "Printing record#: " + FormatNumber(static_cast<double>(recordNumber)));
    PrintRecordLine(out, recordNumber, vendor);
    // The count rises after the record is printed: the 54th record of a page makes it 59 and the
    // loop goes on, the 55th makes it 60 and the form feed follows.
    if (++lineCount < kLinesPerPage) continue;
    out.Code("\f").EndLine();
    ClearScreen(console);
    PrintPageHeader(context, out, sequence, ++page);
    lineCount = kHeaderLines;
  }
  if (codes.endOfJobLines) {
    out.Code("\f").EndLine().Code(codes.reset).EndLine();
  } else {
    out.Code("\f").Code(codes.reset);
  }
  channel->Close();

  WaitAtEndOfPrintedListing(console);
}

}  // namespace duebook
