#include "paylist/PayListProgram.h"
#include "paylist/ReportScreens.h"

namespace duebook {
namespace {

constexpr TaskMenuSettings kPaylistListPrintMenu{.colours = kPaylistReportColours,
                                                 .title = "DATAFILE LIST/PRINT MENU"};

}  // namespace

void RunListPrintMenu(PayListProgram& program) {
  for (;;) {
    const int choice = RunTaskMenu(
        program, kPaylistListPrintMenu,
        {"DISPLAY a Datafile Entry", "List/Print all SELECTED Payables", "List/Print ALL Payables",
         "List/Print ALL Payables by Due Date", "List/Print All File Data", "RETURN to Main Menu"});
    if (choice == 1) {
      DisplayEntry(program);
    } else if (choice >= 2 && choice <= 5) {
      RunReport(program, static_cast<Report>(choice));
    } else {
      return;
    }
  }
}

}  // namespace duebook
