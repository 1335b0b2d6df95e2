#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checkrun/CheckRunProgram.h"
#include "datafiles/CheckRunJournal.h"
#include "datafiles/Records.h"
#include "platform/FileSystem.h"

namespace duebook {

// The check number as its field keeps it: " 500". When the digits fill the field on their own
// the sign blank goes instead of the last digit ("123456").
std::string StoredCheckNumber(float number);
inline constexpr std::size_t kCheckNumberWidth = 6;

// Records the checks of a NORMAL run as paid, durable a group at a time through the check
// run's journal (CheckRunJournal.h): before the first check of a group is sent, the next bills
// coded "P" that get a check (WhyNoCheck) are read ahead, numbered as the run will number them,
// and written to the journal. Each group is twice the one before, from the first size up to
// the largest.
// The bills whose checks have been sent are held until the group ends; then their "printed"
// records are appended to the check ledger (CHECKLOG.DAT) and synced, and only then are the
// bills rewritten as paid and PAY.DAT synced, so that no bill is on disk as paid without its
// check in the ledger. A check sent and never recorded (Q or an end request at its pause, a
// printer failure) goes into the ledger as "spoiled".
class CheckRecorder {
 public:
  CheckRecorder(FileSystem& files, PayablesFile& payables);

  // Before the check of bill recordNumber, numbered checkNumber, is sent: a new group from there
  // on, when the bill is not the next one of the group now open, of up to sizes.first bills
  // for the run's first group and twice the last one's size after it, up to sizes.largest.
  void BeforeSending(long recordNumber, float checkNumber, const CheckGroupSizes& sizes);

  // The check of bill recordNumber, the bill's bytes as it will be paid, has been handed to the
  // printer: spoiled unless Record follows.
  void Handed(long recordNumber, std::string_view paid);

  // After the check has been sent: the bill's bytes to be written as paid, which they are with
  // the rest of its group after the group's last bill.
  void Record(long recordNumber, std::string_view paid);

  // The run ends, whole or stopped: the bills recorded are written and synced, a check handed
  // and not recorded goes into the ledger as spoiled, and the journal is removed.
  void Finish();

 private:
  // The group's checks recorded so far: their ledger records, then their bills.
  void WriteRecorded();

  PayablesFile& payables_;
  CheckRunJournal journal_;
  CheckLogFile ledgerFile_;
  RecordBlockWriter ledger_;
  // The group's bills recorded so far, packed as paid, in runs of consecutive records: the first
  // record number of each and its records end to end, which go to PAY.DAT in one write a run.
  std::vector<std::pair<long, std::string>> recorded_;
  // Their "printed" records, end to end.
  std::string printed_;
  // The bill whose check was handed over and not yet recorded, and its bytes; 0 for none.
  long handed_ = 0;
  std::string handedBill_;
  // The bills ahead as bytes: the group needs only their pay codes, amounts and unpaid bytes.
  RecordBlockReader ahead_;
  // The record numbers of the group's bills not yet recorded.
  std::deque<long> group_;
  // The most bills the last group could hold; 0 before the first.
  long groupSize_ = 0;
};

}  // namespace duebook
