/*
 * Shows the vendor listing a page at a time, in the record order a VendorSequence gives.
 * ListVendorsOnScreen draws the frame and header, then writes one row for each record and lets a
 * PageCounter tell when the page is full. NextPageWanted then decides between a fresh page and the
 * end of the list. However the loop ends, by the last record, a stop request or Q, the end prompt
 * still waits for one more key.
 */
#include "toolkit/VendorScreenList.h"

#include <string>

#include "datafiles/NumberFormat.h"
#include "toolkit/Console.h"
#include "toolkit/PageCounter.h"
#include "toolkit/Prompts.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kScreenLinesPerPage = 22;
constexpr int kFirstRecordRow = 7;

void WritePageHeader(VendorListingContext& context, const VendorSequence& sequence) {
  Console& console = context.console;
  const VendorListingSettings& settings = context.settings;
  CentreText(console, 3, sequence.PageTitle(console.platform().clock));
  WriteColumnHeadings(console, 5,
                      {{settings.numberColumn, "FILE#"},
                       {settings.vendorNumberColumn, "VENDOR#"},
                       {settings.nameColumn, "VENDOR NAME"},
                       {settings.accountColumn, "ACCOUNT NUMBER"}},
                      settings.ruleColumn, static_cast<int>(settings.ruleLength));
}

void WriteRecordLine(VendorListingContext& context, int row, long recordNumber) {
  Console& console = context.console;
  const VendorListingSettings& settings = context.settings;
  const VendorRecord vendor = context.vendors.Read(recordNumber);
  WriteAt(console, row, settings.numberColumn, FormatNumber(static_cast<double>(recordNumber)));
  WriteAt(console, row, settings.vendorNumberColumn, vendor.vendorNumber);
  WriteAt(console, row, settings.nameColumn, vendor.vendorName);
  WriteAt(console, row, settings.accountColumn, vendor.accountNumber.substr(0, 25));
}

// Asks at the foot of a full page whether the list goes on; false when the user quits.
bool NextPageWanted(VendorListingContext& context) {
  Console& console = context.console;
  ClearMessageLine(console);
  CentreText(console, kMessageLine, context.settings.pagePrompt);
  const std::string_view keys = context.settings.pageKeys;
  // Without a key list, any key but Q goes on, and UpperKey lets a small q quit as well.
  const Key answer =
      keys.empty() ? UpperKey(console.keyboard().WaitKey()) : WaitForKeyAmong(console, keys);
  return answer != "Q";
}

}  // namespace

void ListVendorsOnScreen(VendorListingContext& context, const VendorSequence& sequence) {
  Console& console = context.console;
  const int headerLines = context.settings.headerLines;
  PageCounter pages{
      .length = kScreenLinesPerPage, .lines = headerLines, .linesAfterBreak = headerLines};
  // Without dividers: a full page of the listing reaches down to row 23.
  context.UseListColours();
  context.NewScreen("LIST VENDOR FILE DATA", false);
  WritePageHeader(context, sequence);
  for (long i = 1; i <= sequence.count && !StopRequested(console); ++i) {
    // The row is worked out before Count() takes this record in. With headerLines at 5, a page has
    // room for 22 - 5 = 17 records, on rows 7 to 23.
    WriteRecordLine(context, kFirstRecordRow + pages.linesOnPage, sequence.RecordAt(i));
    if (!pages.Count()) continue;
    if (!NextPageWanted(context)) break;
    ClearScreen(console);
    // Clearing the screen takes the frame away too, so it is drawn again before the header goes
    // in.
    DrawStandardFrame(console, false);
    WritePageHeader(context, sequence);
    // Starts the count afresh, so that the next record goes back to row 7.
    pages.NewPage();
  }
  ClearMessageLine(console);
  CentreText(console, kMessageLine, context.settings.endPrompt);
  WaitAnyKey(console);
}

}  // namespace duebook
