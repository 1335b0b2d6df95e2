/*
 * Keeps a check run's payments in memory and writes them out a group at a time. BeforeSending
 * reads ahead to fill group_ and the journal, Handed notes the check in the printer's hands, and
 * Record moves the bill into printed_ and recorded_ and takes it off group_. When group_ runs
 * empty, WriteRecorded puts both on disk. Finish must come last, since it writes a part-filled
 * group and removes the journal.
 */
#include "checkrun/CheckRecorder.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checkrun/CheckFace.h"
#include "datafiles/CheckLedger.h"
#include "datafiles/FieldBytes.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"

namespace duebook {

std::string StoredCheckNumber(float number) {
  std::string text = NumberToText(number);
  if (text.size() > kCheckNumberWidth && text.front() == ' ') text.erase(0, 1);
  return text;
}

namespace {

// The record number after a run of consecutive bills.
long RecordAfter(const std::pair<long, std::string>& run) {
  // A run that starts at record 5 and holds two packed records gives 7.
  return run.first + static_cast<long>(run.second.size() / PayableRecord::kLength);
}

}  // namespace

CheckRecorder::CheckRecorder(FileSystem& files, PayablesFile& payables)
    : payables_(payables),
      journal_(files),
      ledgerFile_(files),
      ledger_(ledgerFile_.Records()),
      ahead_(payables.Records()) {}

void CheckRecorder::BeforeSending(long recordNumber, float checkNumber,
                                  const CheckGroupSizes& sizes) {
  if (!group_.empty() && group_.front() == recordNumber) return;
  // A group cut short by a bill that got no check is written before the next one.
  WriteRecorded();
  group_.clear();
  // With sizes of 1 and 4 the groups hold up to 1, 2, 4 and 4 bills. The limit doubles even when
  // the file ended before the last group was full.
  groupSize_ = groupSize_ == 0 ? sizes.first : std::min(2 * groupSize_, sizes.largest);
  // The bills ahead are looked at in their bytes: only their pay codes, their amounts and the
  // bytes a payment changes matter here.
  std::vector<GroupedCheck> checks;
  // Skipped bills do not count towards the size, so the loop may read well past groupSize_
  // records.
  for (long n = recordNumber; n <= ahead_.Count() && static_cast<long>(checks.size()) < groupSize_;
       ++n) {
    const std::string_view bill = ahead_.Read(n);
    if (UpperCase(FieldBytes<PayableRecord, &PayableRecord::payCode>(bill)[0]) != 'P' ||
        WhyNoCheck(FieldBytes<PayableRecord, &PayableRecord::paymentAmount>(bill))) {
      continue;
    }
    checks.push_back(
        {n, FitField(StoredCheckNumber(checkNumber), kCheckNumberWidth), UnpaidBytes(bill)});
    group_.push_back(n);
    checkNumber += 1;
  }
  journal_.StartGroup(checks);
}

void CheckRecorder::Handed(long recordNumber, std::string_view paid) {
  handed_ = recordNumber;
  handedBill_.assign(paid);
}

void CheckRecorder::Record(long recordNumber, std::string_view paid) {
  handed_ = 0;
  AppendLedgerEntry(printed_, paid, recordNumber, kPrintedEvent);
  // Bills 1, 2 and 5 make two runs, because a write covers only neighbouring records.
  if (recorded_.empty() || RecordAfter(recorded_.back()) != recordNumber) {
    recorded_.emplace_back(recordNumber, std::string());
  }
  recorded_.back().second += paid;
  if (!group_.empty() && group_.front() == recordNumber) group_.pop_front();
  if (group_.empty()) WriteRecorded();
}

void CheckRecorder::WriteRecorded() {
  if (recorded_.empty()) return;
  for (std::size_t at = 0; at < printed_.size(); at += CheckLogRecord::kLength) {
    ledger_.Append(std::string_view(printed_).substr(at, CheckLogRecord::kLength));
  }
  // The ledger must be durable before a bill is rewritten as paid.
  ledger_.Sync();
  for (const auto& [first, bills] : recorded_) payables_.Records().WriteRecords(first, bills);
  payables_.Sync();
  recorded_.clear();
  printed_.clear();
}

void CheckRecorder::Finish() {
  WriteRecorded();
  if (handed_ != 0) {
    std::string spoiled;
    AppendLedgerEntry(spoiled, handedBill_, handed_, kSpoiledEvent);
    ledger_.Append(spoiled);
    ledger_.Sync();
    handed_ = 0;
  }
  // The journal goes last, once what it guards is synced.
  journal_.Remove();
}

}  // namespace duebook
