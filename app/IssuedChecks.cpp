#include "app/IssuedChecks.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "datafiles/CheckLedger.h"
#include "datafiles/FileNames.h"
#include "datafiles/PlainAscii.h"
#include "datafiles/Records.h"
#include "datafiles/TextFields.h"

namespace duebook {
namespace {

// The number of a check number text of digits only (the field holds at most 6); 0 for
// anything else.
long CheckNumberOf(std::string_view text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  long number = 0;
  for (const char c : text) number = number * 10 + (c - '0');
  return number;
}

IssuedCheck CheckOf(const PayableRecord& bill, const char* file, long record) {
  IssuedCheck check;
  check.file = file;
  check.record = record;
  check.numberText = Trimmed(bill.checkNumber);
  check.number = CheckNumberOf(check.numberText);
  check.issuedText = Trimmed(bill.datePaid);
  if (const std::optional<StoredDate> date = ReadStoredDate(bill.datePaid);
      date && IsCalendarDay(*date)) {
    check.issued = date;
  }
  check.amount = CentsValue(bill.paymentAmount);
  std::string_view payee = bill.vendorName;
  if (payee.starts_with('*')) payee.remove_prefix(1);
  check.payee = PlainAscii(Trimmed(payee));
  return check;
}

bool InCheckPeriod(const CheckPeriod& period, long day) {
  return (!period.firstDay || day >= *period.firstDay) &&
         (!period.lastDay || day <= *period.lastDay);
}

// What one check is, whichever file holds it: the fields the check run wrote and the bill's
// own, all at their full width, so that two bills paid by one number are two checks.
std::string CheckIdentity(const PayableRecord& bill) {
  return bill.checkNumber + bill.datePaid + bill.paymentAmount + bill.vendorName +
         bill.vendorNumber + bill.invoiceNumber;
}

class CheckGatherer {
 public:
  explicit CheckGatherer(const CheckPeriod& period) : period_(period) {}

  // Every record of the file whose code takes it.
  template <typename Paid>
  void Read(std::istream& records, const char* file, Paid paid) {
    std::string bytes(PayableRecord::kLength, '\0');
    for (long record = 1; records.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
         ++record) {
      const PayableRecord bill = PayableRecord::Unpack(bytes);
      if (!paid(UpperCase(bill.payCode.front()))) continue;
      const IssuedCheck check = CheckOf(bill, file, record);
      // Only the checks of the period are looked up: a copy has its original's date.
      if (check.issued && !InPeriod(DayNumber(*check.issued))) continue;
      if (seen_.insert(CheckIdentity(bill)).second) Take(check);
    }
  }

  PeriodChecks Finish() {
    std::stable_sort(result_.checks.begin(), result_.checks.end(),
                     [](const IssuedCheck& a, const IssuedCheck& b) {
                       if (a.number != b.number) return a.number < b.number;
                       return DayNumber(*a.issued) < DayNumber(*b.issued);
                     });
    const std::vector<IssuedCheck>& checks = result_.checks;
    for (std::size_t n = 0; n < checks.size(); ++n) {
      if ((n > 0 && checks[n - 1].number == checks[n].number) ||
          (n + 1 < checks.size() && checks[n + 1].number == checks[n].number)) {
        result_.refused.push_back({CheckProblem::kNumberTwice, checks[n]});
      }
    }
    return std::move(result_);
  }

 private:
  void Take(const IssuedCheck& check) {
    if (check.numberText.empty() && check.issuedText.empty()) {
      ++result_.paidWithoutCheck;
    } else if (!check.issued) {
      result_.refused.push_back({CheckProblem::kNoDate, check});
    } else if (check.number == 0) {
      result_.refused.push_back({CheckProblem::kNoNumber, check});
    } else if (check.amount <= 0) {
      result_.refused.push_back({CheckProblem::kNoAmount, check});
    } else {
      result_.checks.push_back(check);
    }
  }

  bool InPeriod(long day) const { return InCheckPeriod(period_, day); }

  const CheckPeriod& period_;
  std::unordered_set<std::string> seen_;
  PeriodChecks result_;
};

// The day of a ledger date, when it is one of the calendar.
std::optional<StoredDate> CalendarDate(std::string_view field) {
  const std::optional<StoredDate> date = ReadStoredDate(field);
  if (date && IsCalendarDay(*date)) return date;
  return std::nullopt;
}

}  // namespace

std::vector<IssuedCheck> VoidsInPeriod(std::istream& ledger, const CheckPeriod& period,
                                       bool includeSpoiled) {
  std::vector<CheckLogRecord> entries;
  std::string bytes(CheckLogRecord::kLength, '\0');
  while (ledger.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    entries.push_back(CheckLogRecord::Unpack(bytes));
  }
  std::map<long, long> lastVoid;  // the entry of each number's last void
  for (std::size_t n = 0; n < entries.size(); ++n) {
    if (IsEvent(entries[n], kVoidedEvent)) {
      lastVoid[CheckNumberOf(Trimmed(entries[n].checkNumber))] = static_cast<long>(n);
    }
  }
  std::map<long, std::string> printedOn;  // the date each number was last printed or spoiled
  std::vector<IssuedCheck> voids;
  for (std::size_t n = 0; n < entries.size(); ++n) {
    const CheckLogRecord& entry = entries[n];
    const long number = CheckNumberOf(Trimmed(entry.checkNumber));
    const bool isVoid = IsEvent(entry, kVoidedEvent);
    const bool spoiled = IsEvent(entry, kSpoiledEvent);
    if (!isVoid) printedOn[number] = entry.date;
    if (!isVoid && !(spoiled && includeSpoiled)) continue;
    if (spoiled) {
      const auto voidedLater = lastVoid.find(number);
      if (voidedLater != lastVoid.end() && voidedLater->second > static_cast<long>(n)) continue;
    }
    const std::optional<StoredDate> day = CalendarDate(entry.date);
    if (number == 0 || !day || !InCheckPeriod(period, DayNumber(*day))) continue;
    PayableRecord bill;
    bill.checkNumber = entry.checkNumber;
    bill.datePaid = printedOn.contains(number) ? printedOn[number] : entry.date;
    bill.paymentAmount = entry.amount;
    bill.vendorName = entry.payee;
    IssuedCheck check = CheckOf(bill, filenames::kCheckLog, static_cast<long>(n) + 1);
    if (!check.issued) check.issued = day;
    check.voided = day;
    voids.push_back(check);
  }
  std::stable_sort(voids.begin(), voids.end(),
                   [](const IssuedCheck& a, const IssuedCheck& b) { return a.number < b.number; });
  return voids;
}

PeriodChecks ChecksInPeriod(std::istream& payables, std::istream& history,
                            const CheckPeriod& period) {
  CheckGatherer gatherer(period);
  // The payables first: a consolidation that runs meanwhile moves a bill from there to the
  // end of the history, where the pass still finds it, as the same check.
  gatherer.Read(payables, filenames::kPayables,
                [](char code) { return code == 'X' || code == 'Z'; });
  gatherer.Read(history, filenames::kHistory, [](char) { return true; });
  return gatherer.Finish();
}

}  // namespace duebook
