#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "platform/FileSystem.h"
#include "reports/ReportTable.h"

namespace duebook {

// The check ledger over a period of days (either end open), for "duebook checks".
struct CheckList {
  std::optional<long> from, to;
  std::vector<CheckLogRecord> entries;  // in ledger order
  // Numbers between the lowest and highest check of the period with no record in it, as
  // ranges ("503", "505-507"), and the numbers with more than one "printed" record.
  std::vector<std::string> missing, printedTwice;
  // Ledger records left out of a period because their date cannot be read.
  std::vector<long> unreadDates;
};

// The ledger's records dated within the period (all of them when it has no ends). A folder
// without a ledger has printed no checks yet.
CheckList ReadCheckList(FileSystem& files, std::optional<long> from, std::optional<long> to);

// A line per record: number, date, payee, amount, event and reason (vendor, invoice and record
// number in the CSV too); the missing and twice-printed numbers named after the rows.
ReportTable CheckListTable(const CheckList& list);

}  // namespace duebook
