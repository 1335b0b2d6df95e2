#pragma once

#include <optional>
#include <vector>

#include "datafiles/RecordView.h"
#include "platform/Platform.h"
#include "toolkit/TaskProgram.h"

namespace duebook {

// The payables listing program: the payables reports on the screen or the printer, the bills
// in due-date order, and one bill shown. It reads PAY.DAT and CONFIG.DAT and writes nothing.
void RunPayList(Platform& platform);

// The four reports.
enum class Report {
  kSelected,    // bills coded "P"
  kAll,         // every open bill
  kByDueDate,   // every open bill in due-date order
  kAllFileData  // every record, whatever its code
};

// Everything the listing program holds while it runs. The vendor and history files are opened
// with the others, as the program always has, and never read.
struct PayListProgram : TaskProgram {
  explicit PayListProgram(Platform& platform)
      : TaskProgram(platform, Program::kPayList,
                    {.payables = true, .vendors = true, .history = true, .config = true}) {}

  // The last sort by due date: PAY.DAT as it read it, which the report reads again from the
  // same view, and the record numbers in due-date order. Nothing writes PAY.DAT here.
  struct DueDateOrder {
    RecordView bills;
    std::vector<long> recordNumbers;
  };
  std::optional<DueDateOrder> dueDateOrder;
};

// The program's functions. Each one that ends a report or a display starts the program again
// from its first menu.

// "DATAFILE LIST/PRINT MENU"; returns when the user goes back to the first menu.
void RunListPrintMenu(PayListProgram& program);
// One report on the screen or the printer, from its questions to its end.
void RunReport(PayListProgram& program, Report report);
// Puts the record numbers of every bill of PAY.DAT in due-date order into dueDateOrder, with
// the view it read them from.
void SortByDueDate(PayListProgram& program);
// Asks for a record number and shows that bill; "0" returns to the list/print menu.
void DisplayEntry(PayListProgram& program);
// Clears the screen and starts the program again from its first step.
void RestartPayList(PayListProgram& program);

}  // namespace duebook
