/*
 * Writes the headings of a history summary, one for the screen and one for paper, under a common
 * title dated by the platform's clock. StartPrintedSummary has to run before PrintSummaryHeading
 * is called for later pages, because it puts into the run the paper that the heading writes to.
 * The page number is only read here, so the run must hold the new one before a heading is asked
 * for.
 */
#include <string>

#include "datafiles/NumberFormat.h"
#include "histfile/HistoryScreens.h"
#include "histfile/SummaryRun.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

std::string TitleOf(SummaryRun& run) {
  return "DATAFILE SUMMARY - HISTORICAL FILE AS OF " + run.program.console.platform().clock.Date();
}

}  // namespace

void ShowSummaryScreenHeading(SummaryRun& run) {
  HistFileProgram& program = run.program;
  Console& console = program.console;
  DrawFramedScreen(console, kHistfileSummaryColours, program.ReadConfig().ColourOn(),
                   TitleOf(run) + "   Page " + FormatNumber(run.page));
  WriteColumnHeadings(console, 5,
                      {{3, "FILE#"},
                       {9, "VEND#"},
                       {15, "VENDOR NAME"},
                       {47, "CHECK#"},
                       {55, "AMOUNT PAID"},
                       {68, "DATE PAID"}},
                      3, 75);
}

void StartPrintedSummary(SummaryRun& run) {
  Console& console = run.program.console;
  DrawFramedScreen(console, kHistfileSummaryColours, run.program.ReadConfig().ColourOn(),
                   "HISTORY FILE CONTENTS");
  ClearMessageLine(console);
  WriteAt(console, kMessageLine, 5, "Data Now Being printed....");
  run.channel = console.platform().devices.OpenPrintJob(PrintJobKind::kReport);
  // The paper writes to the channel, so the channel is opened and stored first.
  run.paper.emplace(*run.channel);
  run.paper->Code("\x1b\x0f").EndLine();  // condensed print
  PrintSummaryHeading(run);
}

void PrintSummaryHeading(SummaryRun& run) {
  PrintedOutput& paper = *run.paper;
  const std::string rule(120, '=');
  paper.Print(TitleOf(run)).Tab(117).Line("Page " + FormatNumber(run.page));
  paper.Line();
  // Without a vendor the four vendor lines are left out, which makes the heading 6 lines long
  // instead of 10. With one, headingVendor must be filled before this call.
  if (run.vendor != nullptr) {
    const HeadingVendor& vendor = run.headingVendor;
    paper.Line("VENDOR PAYMENT HISTORY / VENDOR NO. " + run.vendor->vendorCodeText);
    paper.Line(vendor.vendorName);
    paper.Line(vendor.address2);
    paper.Line(vendor.city + "," + vendor.state + " " + vendor.zip);
  }
  paper.Line(rule);
  paper.Tab(1).Print("NO").Tab(6).Print("VEND#").Tab(12).Print("VENDOR NAME").Tab(45);
  paper.Print("CHECK#").Tab(55).Print("AMOUNT PAID").Tab(70).Print("DATE PAID").Tab(90);
  paper.Line("INVOICE NUMBER");
  paper.Tab(14).Line("REMITTANCE ADVICE");
  paper.Line(rule);
}

}  // namespace duebook
