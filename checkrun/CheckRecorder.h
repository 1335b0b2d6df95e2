#pragma once

#include <deque>
#include <string>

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
// coded "P" are read ahead, numbered as the run will number them, and written to the journal;
// each bill is rewritten as paid once its check has been sent; after the last of the group
// PAY.DAT is synced.
class CheckRecorder {
 public:
  CheckRecorder(FileSystem& files, PayablesFile& payables);

  // Before the check of bill recordNumber, numbered checkNumber, is sent: a new group of up to
  // groupSize bills from there on, when the bill is not the next one of the group now open.
  void BeforeSending(long recordNumber, float checkNumber, long groupSize);

  // After the check has been sent: the bill written as paid, and PAY.DAT synced after the last
  // bill of the group.
  void Record(long recordNumber, const PayableRecord& paid);

  // The run ends, whole or stopped: the bills recorded are synced and the journal removed.
  void Finish();

 private:
  PayablesFile& payables_;
  CheckRunJournal journal_;
  // The bills ahead as bytes: the group needs only their pay codes and their bytes.
  RecordBlockReader ahead_;
  // The record numbers of the group's bills not yet recorded.
  std::deque<long> group_;
};

}  // namespace duebook
