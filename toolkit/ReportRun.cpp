/*
 * Opens a report's print job and breaks its pages as printed lines are counted.
 */
#include "toolkit/ReportRun.h"

#include "toolkit/Console.h"

namespace duebook {

void ReportRun::OpenPrintJob(PrintJobKind kind) {
  channel = console.platform().devices.OpenPrintJob(kind);
  paper.emplace(*channel);
}

// Needs an open print job: paper is dereferenced once the page is full.
bool ReportRun::CountPrinted(int lines) {
  if (!paperPages.Count(lines)) return false;
  paper->Code("\f").EndLine();
  paperPages.NewPage();
  return true;
}

}  // namespace duebook
