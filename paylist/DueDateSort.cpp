#include <string>

#include "datafiles/TextFields.h"
#include "paylist/PayListProgram.h"
#include "toolkit/Prompts.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// Year, month and day of "MM/DD/YY", then the payee: bills due the same day come out by name.
// The date is not checked; whatever stands at those places makes the key.
std::string DueDateKey(const PayableRecord& bill) {
  const std::string date = FitField(bill.dueDate, 8);
  return date.substr(6, 2) + date.substr(0, 2) + date.substr(3, 2) + FitField(bill.vendorName, 30);
}

}  // namespace

void SortByDueDate(PayListProgram& program) {
  Console& console = program.console;
  const long count = program.payablesFile->Count();
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "SORT DATAFILE BY DUE DATE");
  long sorted = count;
  RecordPassReader<PayableRecord> payables(*program.payablesFile);
  for (long i = 1; i <= count; ++i) {
    // A stopped sort leaves nothing to list: the report then ends at once, as after Q.
    if (StopRequested(console)) {
      sorted = 0;
      break;
    }
    program.sortLists.Set(static_cast<std::size_t>(i), DueDateKey(payables.Read(i)),
                          // The number whole at any size, with the blank of its sign.
                          " " + std::to_string(i));
  }
  program.sortedCount = static_cast<std::size_t>(sorted);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Begin Sort...");
  KeySort(program.sortLists, program.sortedCount);
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Done...");
  ShortPause(console);
}

}  // namespace duebook
