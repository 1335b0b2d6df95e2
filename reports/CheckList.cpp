/*
 * Reads the check ledger into a list and turns that list into a report table. ReadCheckList picks
 * the records of the period and, in the same pass, gathers their check numbers, from which the
 * gaps and the numbers printed twice are found. CheckListTable works from that list alone and
 * reads no file.
 */
#include "reports/CheckList.h"

#include <algorithm>
#include <map>

#include "datafiles/CheckLedger.h"
#include "datafiles/TextFields.h"
#include "reports/ReportFields.h"
#include "reports/ReportSource.h"

namespace duebook {
namespace {

// The numbers from low to high that are not in present (sorted), as ranges.
std::vector<std::string> MissingRanges(const std::vector<long>& present) {
  std::vector<std::string> ranges;
  // Starting at 1 means an empty or one-number list has no gaps. Equal or adjacent neighbours give
  // first > last and are skipped: 503, 503 gives 504 and 502. From 503 to 506 the range is
  // "504-505".
  for (std::size_t i = 1; i < present.size(); ++i) {
    const long first = present[i - 1] + 1;
    const long last = present[i] - 1;
    if (first > last) continue;
    ranges.push_back(first == last ? std::to_string(first)
                                   : std::to_string(first) + "-" + std::to_string(last));
  }
  return ranges;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

std::string PeriodText(const CheckList& list) {
  if (list.from && list.to) return " from " + IsoDateText(*list.from) + " to " + IsoDateText(*list.to);
  if (list.from) return " from " + IsoDateText(*list.from);
  if (list.to) return " up to " + IsoDateText(*list.to);
  return "";
}

}  // namespace

CheckList ReadCheckList(FileSystem& files, std::optional<long> from, std::optional<long> to) {
  CheckList list{from, to, {}, {}, {}, {}};
  std::vector<long> numbers;
  std::map<long, int> printed;
  const std::vector<CheckLogRecord> ledger = ReadLedger(files);
  for (std::size_t n = 0; n < ledger.size(); ++n) {
    const CheckLogRecord& entry = ledger[n];
    // Without a period no date is tested, so a record with an unreadable date stays in the list.
    if (from || to) {
      const std::optional<long> day = StoredDay(entry.date);
      if (!day) {
        // Records are counted from 1 by their place in the ledger, while n starts at 0.
        list.unreadDates.push_back(static_cast<long>(n) + 1);
        continue;
      }
      // Both ends belong to the period.
      if ((from && *day < *from) || (to && *day > *to)) continue;
    }
    list.entries.push_back(entry);
    const std::optional<long> number = CheckNumberValue(entry.checkNumber);
    if (!number) continue;
    // The event does not matter here: a spoiled or voided check still accounts for its number, so
    // it is not missing.
    numbers.push_back(*number);
    // The count goes up only for printed events, because && stops before it otherwise. Comparing
    // with exactly 2 names a number once, even when it was printed three times.
    if (IsEvent(entry, kPrintedEvent) && ++printed[*number] == 2) {
      list.printedTwice.push_back(std::to_string(*number));
    }
  }
  // MissingRanges compares neighbours, so the numbers must be in order first; the entries keep
  // ledger order.
  std::sort(numbers.begin(), numbers.end());
  list.missing = MissingRanges(numbers);
  return list;
}

ReportTable CheckListTable(const CheckList& list) {
  ReportTable table;
  table.title = "Check ledger" + PeriodText(list);
  table.notes = UnreadNote(list.unreadDates, "ledger record", "whose date cannot be read",
                           "left out of the period");
  table.columns = {{"Check", true},
                   {"Date"},
                   {"Payee", false, ShownIn::kEverywhere, true},
                   {"Amount", true},
                   {"Event"},
                   {"Reason", false, ShownIn::kEverywhere, true},
                   {"Vendor", false, ShownIn::kCsvOnly},
                   {"Invoice", false, ShownIn::kCsvOnly},
                   {"Record", false, ShownIn::kCsvOnly}};
  for (const CheckLogRecord& entry : list.entries) {
    const std::optional<long> day = StoredDay(entry.date);
    const std::optional<Cents> amount = ReadAmount(entry.amount);
    // A date or amount that cannot be read is shown as stored, so the row still tells what the
    // ledger holds.
    table.rows.push_back({{TextCell(Trimmed(entry.checkNumber)),
                           TextCell(day ? IsoDateText(*day) : Unpadded(entry.date)),
                           TextCell(Unpadded(entry.payee)),
                           amount ? AmountCell(*amount) : TextCell(Unpadded(entry.amount)),
                           TextCell(Unpadded(entry.event)), TextCell(Unpadded(entry.reason)),
                           TextCell(Unpadded(entry.vendorNumber)),
                           TextCell(Unpadded(entry.invoiceNumber)),
                           TextCell(Trimmed(entry.recordNumber))}});
  }
  if (!list.missing.empty()) table.closingNotes.push_back("Missing: " + Joined(list.missing));
  if (!list.printedTwice.empty()) {
    table.closingNotes.push_back("Printed twice: " + Joined(list.printedTwice));
  }
  return table;
}

}  // namespace duebook
