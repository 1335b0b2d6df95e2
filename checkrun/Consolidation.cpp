#include <string>
#include <string_view>

#include "checkrun/CheckRunProgram.h"
#include "datafiles/AsideFile.h"
#include "datafiles/ConsolidationJournal.h"
#include "datafiles/FileNames.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "toolkit/PassPauses.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr std::string_view kTitle = "FILE CONSOLIDATION";

void DrawConsolidationScreen(Console& console) {
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, kTitle);
}

// "Reading record#:  12 " and its kin, at column 12 of row.
void ShowRecordNumber(Console& console, int row, std::string_view label, long number) {
  WriteAt(console, row, 12, std::string(label) + FormatNumber(static_cast<double>(number)));
}

// Why a consolidation must not start now, or nothing when it may. A PAY1.DAT that no journal
// accounts for is someone's data, and a journal means an earlier run still waits to be
// finished by the next program start; the run would write over either.
std::string_view ObstacleToStart(FileSystem& files) {
  if (files.Exists(filenames::kPayablesAside)) {
    return "PAY1.DAT is left from an earlier run: nothing done - press any key -->";
  }
  if (files.Exists(filenames::kConsolidationJournal)) {
    return "Unfinished consolidation found: start checkrun again - press any key -->";
  }
  return {};
}

// First pass: every bill coded "Z" is appended to the history, in file order.
void MoveRegisteredBills(CheckRunProgram& program, long payablesCount, long historyCount) {
  Console& console = program.console;
  PayableRecord& bill = program.payable;
  RecordPassReader<PayableRecord> payables(*program.payablesFile);
  RecordPassWriter<HistoryRecord> history(*program.historyFile);
  PassPauses pauses(console);
  for (long n = 1; n <= payablesCount; ++n) {
    bill = payables.Read(n);
    ShowRecordNumber(console, 12, "Reading record#: ", n);
    bill.payCode = UpperCase(bill.payCode);
    if (bill.payCode != "Z") continue;
    ++historyCount;
    ShowRecordNumber(console, 14, "Writing record#: ", historyCount);
    // A history record is built field by field and never carries the bill's reserved bytes.
    HistoryRecord paid(bill);
    paid.reserved.assign(PayableRecord::kReservedLength, '\0');
    history.Append(paid);
    pauses.AfterRecord();
  }
  history.Sync();
}

// Whether a bill stays in the payables file; an automatic monthly payment stays whatever its
// code, coming back as not yet paid.
bool StaysInPayables(PayableRecord& bill) {
  if (bill.payCode == "N" || bill.payCode == "P" || bill.payCode == "X") return true;
  if (!bill.vendorName.starts_with('*')) return false;
  bill.payCode = "N";
  return true;
}

// Second pass: the bills that stay go, in their order and with their reserved bytes, to the
// new payables file written aside as PAY1.DAT, returned synced; the old PAY.DAT is only read.
AsideFile WriteStayingBills(CheckRunProgram& program) {
  Console& console = program.console;
  PayableRecord& bill = program.payable;
  AsideFile staying(console.platform().files, filenames::kPayablesAside, filenames::kPayables,
                    PayableRecord::kLength);
  RecordPassReader<PayableRecord> payables(*program.payablesFile);
  PassPauses pauses(console);
  const long payablesCount = payables.Count();
  for (long n = 1; n <= payablesCount; ++n) {
    bill = payables.Read(n);
    ShowRecordNumber(console, 12, "Reading record#: ", n);
    bill.payCode = UpperCase(bill.payCode);
    if (!StaysInPayables(bill)) continue;
    staying.Append(bill.Pack());
    pauses.AfterRecord();
    ShowRecordNumber(console, 14, "Writing record#: ", staying.Count());
  }
  staying.Sync();
  return staying;
}

// Moves the registered bills to the history and rebuilds the payables file without the bills
// that leave it. Cannot be cancelled once started; ConsolidationJournal.h tells how it is
// finished or undone when it is cut short.
void Consolidate(CheckRunProgram& program) {
  Console& console = program.console;
  FileSystem& files = console.platform().files;
  DrawConsolidationScreen(console);
  if (const std::string_view obstacle = ObstacleToStart(files); !obstacle.empty()) {
    ShowRefusal(console, obstacle);
    return;
  }
  const long payablesCount = program.payablesFile->Count();
  const long historyCount = program.historyFile->Count();
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Now moving paid checks to historical file...");
  ConsolidationJournal journal(files, historyCount);
  MoveRegisteredBills(program, payablesCount, historyCount);

  ShortPause(console);
  DrawConsolidationScreen(console);
  CentreText(console, kMessageLine, "History file updated...now updating payables file...");
  AsideFile staying = WriteStayingBills(program);

  ShortPause(console);
  ClearMessageLine(console);
  CentreText(console, 3, "Payables file updated...");
  journal.Commit();
  program.payablesFile.reset();
  staying.ReplaceTarget();
  program.payablesFile.emplace(files);
  journal.Remove();
}

}  // namespace

void RunConsolidationMenu(CheckRunProgram& program) {
  Console& console = program.console;
  const bool colourOn = program.ReadConfig().ColourOn();
  DrawFramedScreen(console, kMenuScreenColours, colourOn, kTitle);
  ClearAndCentre(console, 7, program.versionText);
  CentreText(console, kMessageLine, "Choose from one of the above items");
  program.menu.MenuItemCount = 2;
  program.menu.MenuItems[1] = "Move paid checks to historical file";
  program.menu.MenuItems[2] = "Exit to MAIN MENU";
  RunOptionMenu(console, program.menu, colourOn);
  if (program.menu.MenuChoice == 1) Consolidate(program);
}

}  // namespace duebook
