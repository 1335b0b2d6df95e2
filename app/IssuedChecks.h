#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/Money.h"
#include "datafiles/StoredDate.h"

namespace duebook {

// One check that the check run issued, as a bank's positive pay knows it, taken from the
// paid bill the check run wrote it into: its checkNumber, datePaid, paymentAmount and payee.
struct IssuedCheck {
  const char* file = "";  // the data file and record number that hold it
  long record = 0;
  std::string numberText;            // as stored, without its blanks
  long number = 0;                   // 0 when numberText is not a number above 0
  std::string issuedText;            // datePaid as stored, without its blanks
  std::optional<StoredDate> issued;  // when datePaid is a day of the calendar
  Cents amount = 0;
  std::string payee;  // plain ASCII, without the "*" of a monthly payment and the padding
  // A check voided (or spoiled) in the ledger: the day it was, for the bank's void record.
  std::optional<StoredDate> voided;
};

// What keeps a check of the period out of a positive-pay file.
enum class CheckProblem { kNoDate, kNoNumber, kNoAmount, kNumberTwice };

struct RefusedCheck {
  CheckProblem problem;
  IssuedCheck check;
};

// The days of the calendar that the export covers, both included; open on a side not given.
struct CheckPeriod {
  std::optional<long> firstDay, lastDay;  // DayNumber
};

struct PeriodChecks {
  // The checks of the period that a bank can take, by check number and then date; a number
  // of kNumberTwice is here as often as it occurs.
  std::vector<IssuedCheck> checks;
  // Each check with its one problem: those without a date, a number or an amount in the order
  // they were read, then the numbers twice as checks lists them. A check without a date that can
  // be read may be in the period, so it is here whatever the period.
  std::vector<RefusedCheck> refused;
  // The paid bills with neither a check number nor a date paid: paid otherwise ("already paid"
  // in the selection), not by a check.
  long paidWithoutCheck = 0;
};

// The checks of the bills coded "X" or "Z" in the payables file and of the history file's
// records (the bytes of PAY.DAT and CHECKHST.DAT, read in that order), each check once: a paid
// bill that is in both files, or twice in the history, is one check. A partial last record is
// left out.
PeriodChecks ChecksInPeriod(std::istream& payables, std::istream& history,
                            const CheckPeriod& period);

// The checks the ledger (the bytes of CHECKLOG.DAT) holds as voided on a day of the period,
// each with the date, amount and payee it was printed with, by check number; with
// includeSpoiled the checks spoiled on a day of the period as well, as voided that day, unless
// the ledger voids them later. A partial last record is left out.
std::vector<IssuedCheck> VoidsInPeriod(std::istream& ledger, const CheckPeriod& period,
                                       bool includeSpoiled);

}  // namespace duebook
