#pragma once

#include <memory>
#include <optional>

#include "platform/OutputDevices.h"
#include "toolkit/PageCounter.h"
#include "toolkit/PrintedOutput.h"

namespace duebook {

class Console;

// One report or listing while it runs: the screen, the printed output when it goes to paper,
// and the page counter of each. A listing that goes to the printer only leaves the screen's
// counter unused.
struct ReportRun {
  Console& console;
  PageCounter screenPages{};
  PageCounter paperPages{};
  std::unique_ptr<OutputChannel> channel{};  // null while nothing is printed
  std::optional<PrintedOutput> paper{};

  bool Printing() const { return paper.has_value(); }

  // Opens a print job of kind on the printer and the printed output on it.
  void OpenPrintJob(PrintJobKind kind);

  // Counts lines printed. Once the paper's page is full it sends a form feed on a line of its
  // own and starts the count of the next page: true then, and the caller prints its page head.
  bool CountPrinted(int lines = 1);
};

}  // namespace duebook
