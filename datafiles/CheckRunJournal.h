#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace duebook {

// How a check run that a power loss cuts short never pays a bill twice unknown to the user.
// The checks of a NORMAL run are recorded as paid a group at a time: before the first check of
// a group is sent, the group (each bill's record number, its check number and the bytes of the
// bill that paying it changes, as they stand) is written to the journal CHECKRUN.JNL and synced; each bill is rewritten as paid
// once its check has reached the printer; after the last one PAY.DAT is synced, and only then
// may the next group be written. At most the checks of one group are thus sent without their
// bills recorded on disk. At its next start a program looks at the journal's group
// (RestoreUnrecordedChecks): a bill recorded as paid by its check stays so; every other bill
// of the group is put back as it stood, and its check is named on the screen, since it may
// have been printed. A journal torn in its own write names no group: none of it was sent.
// Layout in docs/record-formats.md.

// The bytes of a bill that paying it by a check changes, end to end: its date paid, pay code
// and check number. A paid bill is written in place with every other byte as it stood, so a
// torn write of it can have mixed only these, and they alone put it back.
inline constexpr std::size_t kUnpaidBytesLength = 17;
std::string UnpaidBytes(std::string_view bill);
// Sets those bytes of bill (a packed bill) to unpaid, as UnpaidBytes gave them.
void PutBackUnpaidBytes(std::span<char> bill, std::string_view unpaid);

// One check of a group.
struct GroupedCheck {
  long recordNumber;
  std::string checkNumber;  // as its field stores it, six bytes: " 500  "
  std::string unpaid;       // the bill's UnpaidBytes before it is paid
};

// The journal of the check run that is printing.
class CheckRunJournal {
 public:
  explicit CheckRunJournal(FileSystem& files);

  // Writes the group about to be sent in place of the one before, durable on return. Unpaid
  // bytes of any length but kUnpaidBytesLength are a programming error (std::invalid_argument).
  void StartGroup(const std::vector<GroupedCheck>& checks);

  // Closes and removes the journal once every bill recorded is durable.
  void Remove();

 private:
  FileSystem& files_;
  std::unique_ptr<RandomAccessFile> file_;
};

// The check numbers (as stored, " 500  ") of the group in the journal whose bills are not
// recorded as paid by them, in the group's order; each such bill is first put back durably as
// it stood before the run. None when there is no journal, a torn one, or every bill is
// recorded. The journal stays until RemoveCheckRunJournal, so that a power loss before the
// user has seen the checks named shows them again.
std::vector<std::string> RestoreUnrecordedChecks(FileSystem& files);

// Removes the journal, if there is one.
void RemoveCheckRunJournal(FileSystem& files);

}  // namespace duebook
