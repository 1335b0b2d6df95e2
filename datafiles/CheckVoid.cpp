/*
 * Voids a check by number: finds its ledger record, makes the bill it paid payable again where it
 * can, then appends a voided record to the ledger. A bill still coded X in PAY.DAT is changed in
 * place; failing that, a requested reissue adds a payable copy, taken from a Z bill there or from
 * the history, by way of a backup and an aside file. Each VoidRefused is thrown before a bill or
 * the ledger is changed, and the ledger is written last.
 */
#include "datafiles/CheckVoid.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "datafiles/AsideFile.h"
#include "datafiles/CheckLedger.h"
#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "datafiles/StoredDate.h"
#include "datafiles/TextFields.h"

namespace duebook {
namespace {

// The day as the check run stores a date: "03-20-2026".
std::string DashedDate(long day) {
  const StoredDate date = DateOfDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
  return text;
}

std::string Described(const std::vector<CheckLogRecord>& entries) {
  std::string text;
  for (const CheckLogRecord& entry : entries) {
    if (!text.empty()) text += "; ";
    text += Trimmed(entry.event) + " " + Trimmed(entry.date) + " to " +
            Trimmed(entry.payee) + " for " + Trimmed(entry.amount);
    if (IsEvent(entry, kVoidedEvent)) text += " (" + Trimmed(entry.reason) + ")";
  }
  return text;
}

// The ledger record the void is of: the number's one "printed" record, else its last
// "spoiled" one.
CheckLogRecord VoidedEntry(FileSystem& files, const std::string& typed) {
  const std::optional<long> number = CheckNumberValue(typed);
  if (!number) throw VoidRefused("\"" + typed + "\" is not a check number");
  std::vector<CheckLogRecord> entries;
  for (const CheckLogRecord& entry : ReadLedger(files)) {
    // Compared as numbers, so a typed 500 finds the stored " 500  "; a record whose field holds no
    // number never equals it.
    if (CheckNumberValue(entry.checkNumber) == number) entries.push_back(entry);
  }
  const std::string check = "check " + std::to_string(*number);
  if (entries.empty()) throw VoidRefused(check + " is not in the check ledger");
  std::optional<CheckLogRecord> printed, spoiled;
  int timesPrinted = 0;
  for (const CheckLogRecord& entry : entries) {
    if (IsEvent(entry, kVoidedEvent)) {
      throw VoidRefused(check + " is void already: " + Described(entries));
    }
    if (IsEvent(entry, kPrintedEvent)) {
      printed = entry;
      ++timesPrinted;
    } else {
      // An event neither voided nor printed lands here, and each overwrites the one before, which
      // leaves the last.
      spoiled = entry;
    }
  }
  if (timesPrinted > 1) {
    throw VoidRefused(check + " was printed more than once: " + Described(entries));
  }
  // With entries not empty and none void, spoiled is set whenever printed is not; spoiled,
  // printed, spoiled gives the printed one.
  return printed ? *printed : *spoiled;
}

// The bill back to be paid: no check number, no date paid.
PayableRecord ToBePaid(PayableRecord bill) {
  bill.payCode = "P";
  bill.checkNumber.clear();
  bill.datePaid.clear();
  return bill;
}

// The bill paid by the check in the history, if any.
std::optional<PayableRecord> InHistory(FileSystem& files, const CheckLogRecord& entry) {
  if (!files.Exists(filenames::kHistory)) return std::nullopt;
  HistoryFile history(files);
  RecordPassReader<HistoryRecord> pass(history);
  for (long n = 1; n <= pass.Count(); ++n) {
    const HistoryRecord paid = pass.Read(n);
    if (PaidByCheck(paid, entry)) return paid;
  }
  return std::nullopt;
}

// PAY.DAT with bill added at its end, backed up first and rewritten aside.
void AddAside(FileSystem& files, Clock& clock, const PayableRecord& bill) {
  // Looked for before the backup and before AsideFile opens, whose constructor would cut a
  // leftover file to nothing.
  if (files.Exists(filenames::kPayablesAside)) {
    throw VoidRefused(std::string(filenames::kPayablesAside) +
                      " is left from an earlier run: nothing done");
  }
  MakeBackup(files, clock, kVoidReissueBackup, {filenames::kPayables});
  AsideFile aside(files, filenames::kPayablesAside, filenames::kPayables, PayableRecord::kLength);
  {
    // Scoped so that this reader of PAY.DAT is closed before ReplaceTarget renames over it.
    PayablesFile payables(files);
    RecordBlockReader pass(payables.Records());
    for (long n = 1; n <= pass.Count(); ++n) aside.Append(pass.Read(n));
  }
  aside.Append(bill.Pack());
  aside.ReplaceTarget();
}

}  // namespace

VoidedBill VoidCheck(FileSystem& files, Clock& clock, const VoidRequest& request) {
  const CheckLogRecord entry = VoidedEntry(files, request.number);
  std::optional<PayableRecord> registered;
  VoidedBill outcome = VoidedBill::kLeftAsItIs;
  if (files.Exists(filenames::kPayables)) {
    PayablesFile payables(files);
    const long count = payables.Count();
    // An X bill ends the search even after a Z bill was seen; the first Z is only remembered for a
    // reissue.
    for (long n = 1; n <= count && outcome == VoidedBill::kLeftAsItIs; ++n) {
      const PayableRecord bill = payables.Read(n);
      if (!PaidByCheck(bill, entry)) continue;
      const std::string code = UpperCase(bill.payCode);
      if (code == "X") {
        payables.WriteDurably(n, ToBePaid(bill));
        outcome = VoidedBill::kToBePaidAgain;
      } else if (code == "Z" && !registered) {
        registered = bill;
      }
    }
  }
  // Once an X bill was put back, the reissue flag has no effect; with neither, the void is still
  // recorded and the bills stay as they are.
  if (outcome == VoidedBill::kLeftAsItIs && request.reissue) {
    if (!registered) registered = InHistory(files, entry);
    if (!registered) {
      throw VoidRefused("check " + Trimmed(entry.checkNumber) +
                        ": no bill it paid is in PAY.DAT or CHECKHST.DAT to reissue");
    }
    AddAside(files, clock, ToBePaid(*registered));
    outcome = VoidedBill::kReissued;
  }
  // Starts from the entry found, so check number, payee, amount and keys carry over; only event,
  // date and reason change.
  CheckLogRecord voided = entry;
  voided.event = std::string(kVoidedEvent);
  voided.date = DashedDate(request.day);
  voided.reason = request.reason;
  CheckLogFile ledger(files);
  ledger.AppendDurably(voided);
  return outcome;
}

}  // namespace duebook
