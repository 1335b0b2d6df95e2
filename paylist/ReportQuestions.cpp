/*
 * Settles where a report goes before its first line: the L or P question, then the sort if the
 * report needs one, then the printer set-up if P was chosen. The answer is left in the run, as the
 * printer type and the open print job.
 */
#include "paylist/PayablesRun.h"
#include "paylist/ReportScreens.h"
#include "toolkit/Prompts.h"

namespace duebook {
namespace {

std::string_view QuestionTitle(Report report) {
  switch (report) {
    case Report::kSelected:
      return "List/Print SELECTED Payables";
    case Report::kAll:
      return "List/Print All Payables";
    case Report::kByDueDate:
      return "List/Print All Payables by Due Date";
    case Report::kAllFileData:
      break;
  }
  return "All File Data";
}

// The order matters: the printer type must be known and the job open before StartReportPrinting
// sends codes through run.paper.
void SetUpPrinter(PayablesRun& run) {
  Console& console = run.console;
  ClearMessageLine(console);
  run.family = AskPrinterFamily(console);
  WaitForPrinterReady(console, "Prepare printer - press any key when ready:");
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Resetting printer...");
  run.OpenPrintJob(PrintJobKind::kReport);
  StartReportPrinting(*run.paper, run.family);
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "Duebook - PERSONAL PAYABLES SYSTEM");
}

}  // namespace

void AskReportQuestions(PayablesRun& run) {
  PayListProgram& program = run.program;
  Console& console = program.console;
  DrawReportScreen(program, QuestionTitle(run.report));
  CentreText(console, kMessageLine, "Select: L=List; P=Print --> ");
  const bool print = WaitForKeyAmong(console, "LP") == "P";
  ClearMessageLine(console);
  // The sort serves both listing and printing, so it stands before the printer branch.
  if (run.report == Report::kByDueDate) SortByDueDate(program);
  if (print) SetUpPrinter(run);
}

}  // namespace duebook
