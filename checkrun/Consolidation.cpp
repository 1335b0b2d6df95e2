#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "checkrun/CheckRunProgram.h"
#include "datafiles/AsideFile.h"
#include "datafiles/ConsolidationJournal.h"
#include "datafiles/EraseBackup.h"
#include "datafiles/FieldBytes.h"
#include "datafiles/FileNames.h"
#include "datafiles/RecordBlocks.h"
#include "datafiles/TextFields.h"
#include "platform/PlatformError.h"
#include "toolkit/PassPauses.h"
#include "toolkit/RunCounters.h"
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

// The reading and writing counters of a pass, "Reading record#:  12 " and its kin at column 12.
enum PassCounter : std::size_t { kReading, kWriting };
RunCounters PassCounters(Console& console) {
  return RunCounters(console, {{12, 12, "Reading record#: "}, {14, 12, "Writing record#: "}});
}

// The pause after a record, with the counters on the screen first whenever it pauses.
void PauseAfterRecord(PassPauses& pauses, RunCounters& counters) {
  if (pauses.WillPause()) counters.Show();
  pauses.AfterRecord();
}

// A bill's pay code (one byte) in upper case, read from its bytes.
char PayCodeOf(std::string_view bill) {
  return UpperCase(FieldBytes<PayableRecord, &PayableRecord::payCode>(bill)[0]);
}

// The bill a pass read last, with the pay code the pass gave it, as the program keeps it.
PayableRecord LastBill(std::string_view bill, char payCode) {
  PayableRecord last = PayableRecord::Unpack(bill);
  last.payCode = std::string(1, payCode);
  return last;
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

// First pass: every bill coded "Z" is appended to the history, in file order. The bills are
// moved as bytes with the pay code patched, as unpacking and packing them would leave them;
// only those that move are copied, once each, and patched where the history holds them. The
// history is on its way to the disk at the end, and synced only before the commit, so that the
// disk writes it during the second pass.
void MoveRegisteredBills(CheckRunProgram& program, OperationPauses& operation, long payablesCount,
                         long historyCount) {
  Console& console = program.console;
  RecordBlockReader payables(program.payablesFile->Records());
  RecordBlockWriter history(program.historyFile->Records());
  PassPauses pauses(operation);
  RunCounters counters = PassCounters(console);
  // A history record never carries the bill's reserved bytes.
  const RecordField<PayableRecord>& reserved =
      FieldInLayout<PayableRecord, &PayableRecord::reserved>();
  std::string_view bill;
  for (long n = 1; n <= payablesCount;) {
    const std::string_view run = payables.ReadRun(n, payablesCount - n + 1);
    for (std::size_t at = 0; at < run.size(); at += PayableRecord::kLength, ++n) {
      bill = run.substr(at, PayableRecord::kLength);
      counters.Set(kReading, n);
      if (PayCodeOf(bill) != 'Z') continue;
      ++historyCount;
      counters.Set(kWriting, historyCount);
      const std::span<char> paid = history.Append(bill);
      SetFieldBytes<PayableRecord, &PayableRecord::payCode>(paid, "Z");
      std::fill_n(paid.begin() + static_cast<std::ptrdiff_t>(reserved.offset), reserved.width,
                  '\0');
      PauseAfterRecord(pauses, counters);
    }
  }
  counters.Show();
  if (payablesCount > 0) program.payable = LastBill(bill, PayCodeOf(bill));
  history.Flush();
}

// The pay code a bill stays in the payables file with, or nothing when it leaves: an automatic
// monthly payment stays whatever its code, coming back as not yet paid.
std::optional<char> StayingPayCode(std::string_view bill) {
  const char code = PayCodeOf(bill);
  if (code == 'N' || code == 'P' || code == 'X') return code;
  if (FieldBytes<PayableRecord, &PayableRecord::vendorName>(bill)[0] == '*') return 'N';
  return std::nullopt;
}

// Second pass: the bills that stay go, in their order and with their reserved bytes, to the
// new payables file written aside as PAY1.DAT, returned synced; the old PAY.DAT is only read.
AsideFile WriteStayingBills(CheckRunProgram& program, OperationPauses& operation) {
  Console& console = program.console;
  AsideFile staying(console.platform().files, filenames::kPayablesAside, filenames::kPayables,
                    PayableRecord::kLength);
  RecordBlockReader payables(program.payablesFile->Records());
  PassPauses pauses(operation);
  RunCounters counters = PassCounters(console);
  const long payablesCount = payables.Count();
  std::string_view bill;
  std::optional<char> stayingCode;
  for (long n = 1; n <= payablesCount;) {
    const std::string_view run = payables.ReadRun(n, payablesCount - n + 1);
    for (std::size_t at = 0; at < run.size(); at += PayableRecord::kLength, ++n) {
      bill = run.substr(at, PayableRecord::kLength);
      counters.Set(kReading, n);
      stayingCode = StayingPayCode(bill);
      if (!stayingCode) continue;
      SetFieldBytes<PayableRecord, &PayableRecord::payCode>(staying.Append(bill),
                                                            std::string_view(&*stayingCode, 1));
      PauseAfterRecord(pauses, counters);
      counters.Set(kWriting, staying.Count());
    }
  }
  counters.Show();
  if (payablesCount > 0) program.payable = LastBill(bill, stayingCode.value_or(PayCodeOf(bill)));
  staying.Sync();
  return staying;
}

// Moves the registered bills to the history and rebuilds the payables file without the bills
// that leave it, once both files are backed up (nothing is done when they cannot be). Cannot be cancelled once started; ConsolidationJournal.h tells how it is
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
  // The journal comes first: the backup keeps PAY.DAT, which the run replaces whole, by a
  // second name of its data, and a run cut short after it is undone at the next start, which
  // gives PAY.DAT data of its own again before anything writes it.
  ConsolidationJournal journal(files, historyCount);
  try {
    MakeBackup(files, console.platform().clock, kConsolidationBackup, {filenames::kHistory}, {},
               {filenames::kPayables});
  } catch (const PlatformError& error) {
    // A backup can be whole even so, when only an older one could not be taken away: the run
    // is undone as the next start would undo it, and PAY.DAT opened anew.
    program.payablesFile.reset();
    FinishInterruptedConsolidation(files);
    program.payablesFile.emplace(files);
    ShowRefusal(console,
                BackupFailedMessage(error, "nothing consolidated") + " - press any key -->");
    return;
  }
  ClearMessageLine(console);
  CentreText(console, kMessageLine, "Now moving paid checks to historical file...");
  OperationPauses pauses(console, payablesCount);
  MoveRegisteredBills(program, pauses, payablesCount, historyCount);

  pauses.Pause();
  DrawConsolidationScreen(console);
  CentreText(console, kMessageLine, "History file updated...now updating payables file...");
  AsideFile staying = WriteStayingBills(program, pauses);

  pauses.Pause();
  ClearMessageLine(console);
  CentreText(console, 3, "Payables file updated...");
  program.historyFile->Sync();
  journal.Commit();
  program.payablesFile.reset();
  staying.ReplaceTarget();
  program.payablesFile.emplace(files);
  journal.Remove();
}

}  // namespace

void RunConsolidationMenu(CheckRunProgram& program) {
  RunTaskMenu(program, {.title = kTitle, .heading = kVersionText},
              {{"Move paid checks to historical file", [&program] { Consolidate(program); }},
               {"Exit to MAIN MENU", LeaveMenu}});
}

}  // namespace duebook
