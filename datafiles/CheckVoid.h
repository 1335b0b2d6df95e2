#pragma once

#include <stdexcept>
#include <string>

#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace duebook {

// What a void asks: the check's number as typed, why, the day of the void (a day number) and
// whether a copy of its bill is to be paid again.
struct VoidRequest {
  std::string number;
  std::string reason;
  long day = 0;
  bool reissue = false;
};

// What a void did to PAY.DAT beside the ledger's "voided" record.
enum class VoidedBill {
  kToBePaidAgain,  // the bill, still coded "X" with the check's number, went back to "P"
  kReissued,       // registered or in the history: a copy of it was added coded "P"
  kLeftAsItIs,     // registered or in the history, and no reissue asked for
};

// A void refused: what() says what the ledger holds of the number.
class VoidRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Voids check request.number. Refused (VoidRefused) when the ledger does not hold the number,
// holds it as voided already, or as printed more than once. A bill of PAY.DAT coded "X" with
// the check's number, vendor and invoice goes back to "P" with its check number and date paid
// blank, rewritten durably (WriteDurably); otherwise the history is never rewritten, and with
// reissue a copy of the bill (from PAY.DAT coded "Z", else from CHECKHST.DAT) is added to
// PAY.DAT coded "P", the file first backed up (MakeBackup, "void-reissue") and rewritten
// aside as PAY1.DAT and renamed over it. PAY.DAT is changed before the ledger's record is
// appended (durably), so that a void cut short leaves the check not yet void in the ledger,
// to be voided again. Every failure of the files is a PlatformError.
VoidedBill VoidCheck(FileSystem& files, Clock& clock, const VoidRequest& request);

// The backups' operation name of a reissue.
inline constexpr const char* kVoidReissueBackup = "void-reissue";

}  // namespace duebook
