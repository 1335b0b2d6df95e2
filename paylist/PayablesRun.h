#pragma once

#include <string>

#include "paylist/PayListProgram.h"
#include "toolkit/ReportPrinter.h"
#include "toolkit/ReportRun.h"

namespace duebook {

// One payables report while it runs: which report, and for paper the printer type.
struct PayablesRun : ReportRun {
  PayablesRun(PayListProgram& listingProgram, Report chosenReport, PageCounter screen,
              PageCounter printed)
      : ReportRun{listingProgram.console, screen, printed},
        program(listingProgram),
        report(chosenReport) {}

  PayListProgram& program;
  Report report;
  PrinterFamily family = PrinterFamily::kLaser;
};

// The report's questions: L or P, the due-date sort for report 4, and for P the printer type,
// the wait for the printer and its set-up codes.
void AskReportQuestions(PayablesRun& run);

// "SUMMARY OF ALL ... * AS OF <date>..." for the report.
std::string ReportTitle(Report report, const std::string& date);

// The head on the screen: the title, and when listing the column heads on rows 5 and 6.
void ShowScreenHead(PayablesRun& run);
// The head on paper: the centred title, two empty lines, the column heads and the rule.
void PrintPaperHead(PayablesRun& run);

}  // namespace duebook
