/*
 * Sends the manual line by line to a print job while the screen's message line shows a page
 * number. Each page-end line becomes a form feed, and the end line leaves the loop so that the job
 * can be closed. Reading starts at the reader's current position, as nothing here rewinds it.
 */
#include <memory>
#include <string>

#include "datafiles/NumberFormat.h"
#include "guide/GuideProgram.h"
#include "toolkit/PrintedOutput.h"
#include "toolkit/ScreenText.h"

namespace duebook {

void PrintManual(GuideProgram& program, const ManualPrintingSettings& settings) {
  Console& console = program.console;
  std::unique_ptr<OutputChannel> printer =
      console.platform().devices.OpenPrintJob(PrintJobKind::kManual);
  PrintedOutput out(*printer);
  int page = settings.firstPage;
  auto showPage = [&] {
    ClearMessageLine(console);
    WriteAt(console, kMessageLine, settings.labelColumn,
            std::string(settings.pageLabel) + FormatNumber(page));
  };
  for (;;) {
    const ManualLine line = program.manual.Next();
    if (line.kind == ManualLineKind::kEnd) break;
    if (line.kind == ManualLineKind::kText) {
      out.Line(line.text);
    } else if (settings.showsNextPage) {
      // Counted before it is shown: with firstPage 1 the first page end shows 2, where the other
      // branch shows 1.
      ++page;
      showPage();
      out.Code("\f").EndLine();
    } else {
      out.Code("\f").EndLine();
      showPage();
      ++page;
    }
  }
  // The end of the text ejects one more sheet.
  out.Code("\f").EndLine();
  printer->Close();
}

}  // namespace duebook
