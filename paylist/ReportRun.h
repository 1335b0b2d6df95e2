#pragma once

#include <memory>
#include <optional>
#include <string>

#include "paylist/PayListProgram.h"
#include "platform/OutputDevices.h"
#include "toolkit/PrintedOutput.h"
#include "toolkit/ReportPrinter.h"

namespace duebook {

// Where one report goes: the screen alone, or the printer as well, with the channel open for
// the run.
struct ReportOutput {
  Report report;
  PrinterFamily family = PrinterFamily::kLaser;
  std::unique_ptr<OutputChannel> channel{};  // null when listing
  std::optional<PrintedOutput> paper{};

  bool Printing() const { return paper.has_value(); }
};

// The report's questions: L or P, the due-date sort for report 4, and for P the printer type,
// the wait for the printer and its set-up codes.
ReportOutput AskReportQuestions(PayListProgram& program, Report report);

// "SUMMARY OF ALL ... * AS OF <date>..." for the report.
std::string ReportTitle(Report report, const std::string& date);

// The head on the screen: the title, and when listing the column heads on rows 5 and 6.
void ShowScreenHead(PayListProgram& program, const ReportOutput& output);
// The head on paper: the centred title, two empty lines, the column heads and the rule.
void PrintPaperHead(PayListProgram& program, ReportOutput& output);

}  // namespace duebook
