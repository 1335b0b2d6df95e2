/*
 * Offers the display of one bill, the four reports and the way back as one menu, each item paired
 * with the action it runs. Items are chosen by their place, so a change of order changes the keys.
 */
#include "paylist/PayListProgram.h"
#include "paylist/ReportScreens.h"

namespace duebook {
namespace {

constexpr MenuScreenSettings kPaylistListPrintMenu{.colours = kPaylistReportColours,
                                                   .title = "DATAFILE LIST/PRINT MENU"};

}  // namespace

void RunListPrintMenu(PayListProgram& program) {
  // The returned action copies which, a parameter gone by the time the item is chosen; program is
  // held by reference and outlives the menu loop.
  auto report = [&program](Report which) {
    return [&program, which] { RunReport(program, which); };
  };
  RunTaskMenuLoop(program, kPaylistListPrintMenu,
                  {{"DISPLAY a Datafile Entry", [&program] { DisplayEntry(program); }},
                   {"List/Print all SELECTED Payables", report(Report::kSelected)},
                   {"List/Print ALL Payables", report(Report::kAll)},
                   {"List/Print ALL Payables by Due Date", report(Report::kByDueDate)},
                   {"List/Print All File Data", report(Report::kAllFileData)},
                   {"RETURN to Main Menu", LeaveMenu}});
}

}  // namespace duebook
