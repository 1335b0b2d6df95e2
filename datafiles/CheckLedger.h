#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Records.h"
#include "platform/FileSystem.h"

namespace duebook {

// What became of a check number, as CHECKLOG.DAT's event field spells it.
inline constexpr std::string_view kPrintedEvent = "printed";
inline constexpr std::string_view kSpoiledEvent = "spoiled";
inline constexpr std::string_view kVoidedEvent = "voided";

// The ledger's record of an event of the check that pays bill, record recordNumber of PAY.DAT:
// its check number, date paid, payee, amount and keys as the bill holds them.
CheckLogRecord LedgerEntry(const PayableRecord& bill, long recordNumber, std::string_view event);

// The same record, packed, appended to entries and laid out from the bill's bytes as PAY.DAT
// stores them: a run records one for every check.
void AppendLedgerEntry(std::string& entries, std::string_view bill, long recordNumber,
                       std::string_view event);

// Whether the record is of the event (its field padded with blanks).
bool IsEvent(const CheckLogRecord& record, std::string_view event);

// The check number a field or a typed word holds, when it is a whole number of up to nine
// digits.
std::optional<long> CheckNumberValue(std::string_view field);

// Whether bill is the one the ledger's check paid: its check number, vendor and invoice.
bool PaidByCheck(const PayableRecord& bill, const CheckLogRecord& entry);

// The whole ledger in file order; none when there is no ledger yet.
std::vector<CheckLogRecord> ReadLedger(FileSystem& files);

}  // namespace duebook
