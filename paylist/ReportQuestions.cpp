#include "paylist/ReportRun.h"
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

void SetUpPrinter(PayListProgram& program, ReportOutput& output) {
  Console& console = program.console;
  ClearMessageLine(console);
  output.family = AskPrinterFamily(console);
  WaitForPrinterReady(console, "Prepare printer - press any key when ready:");
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Resetting printer...");
  output.channel = console.platform().devices.OpenPrintJob(PrintJobKind::kReport);
  output.paper.emplace(*output.channel);
  StartReportPrinting(*output.paper, output.family);
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "Duebook - PERSONAL PAYABLES SYSTEM");
}

}  // namespace

ReportOutput AskReportQuestions(PayListProgram& program, Report report) {
  Console& console = program.console;
  DrawReportScreen(program, QuestionTitle(report));
  CentreText(console, kMessageLine, "Select: L=List; P=Print --> ");
  const bool print = WaitForKeyAmong(console, "LP") == "P";
  ClearMessageLine(console);
  if (report == Report::kByDueDate) SortByDueDate(program);
  ReportOutput output{.report = report};
  if (print) SetUpPrinter(program, output);
  return output;
}

}  // namespace duebook
