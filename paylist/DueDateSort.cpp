#include <string>

#include "datafiles/TextFields.h"
#include "paylist/PayListProgram.h"
#include "toolkit/ScreenText.h"
#include "toolkit/SortPass.h"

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
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "SORT DATAFILE BY DUE DATE");
  program.dueDateOrder = SortPass(console, *program.payablesFile, DueDateKey,
                                  {.showsReadingProgress = false, .centresMessages = true});
}

}  // namespace duebook
