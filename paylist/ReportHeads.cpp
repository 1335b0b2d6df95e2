#include <cmath>
#include <string>

#include "paylist/PayablesRun.h"
#include "toolkit/ScreenText.h"

namespace duebook {

std::string ReportTitle(Report report, const std::string& date) {
  std::string title = "SUMMARY OF ALL ";
  title += report == Report::kSelected ? "SELECTED PAYABLES" : "PAYABLES";
  title += " * AS OF " + date;
  if (report == Report::kByDueDate) title += " * DUE DATE SEQUENCE";
  if (report == Report::kAllFileData) title += " * ALL FILE DATA";
  return title;
}

void ShowScreenHead(PayablesRun& run) {
  Console& console = run.console;
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, ReportTitle(run.report, console.platform().clock.Date()));
  if (run.Printing()) {
    CentreText(console, 12, "Data Now Being Printed...");
    return;
  }
  WriteColumnHeadings(console, 5,
                      {{2, "NO"},
                       {7, "VEND#"},
                       {13, "VENDOR NAME"},
                       {44, "DUE DATE"},
                       {54, "ACCT NO"},
                       {63, "AMOUNT DUE"},
                       {74, "CODE"}},
                      2, 76);
}

void PrintPaperHead(PayablesRun& run) {
  PrintedOutput& paper = *run.paper;
  const std::string title = ReportTitle(run.report, run.console.platform().clock.Date());
  // Centred on the 128 positions of a line; a half position goes to the even column, as
  // the rounding of the default floating-point mode does.
  const int titleTab = static_cast<int>(std::lrint(64.0 - static_cast<double>(title.size()) / 2));
  paper.Tab(titleTab).Line(title);
  paper.Line().Line();
  paper.Tab(2).Print("NO").Tab(7).Print("VEND#").Tab(13).Print("VENDOR NAME");
  paper.Tab(50).Print("ACCOUNT NUMBER").Tab(80).Print("AMOUNT DUE").Tab(95).Print("INV. DUE");
  paper.Tab(110).Line("PAY CODE");
  // The printer's line width of 128 ends this line right after the last "=".
  paper.Line(std::string(128, '='));
}

}  // namespace duebook
