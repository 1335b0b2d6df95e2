#pragma once

#include <memory>

#include "platform/FileSystem.h"

namespace duebook {

// How a file consolidation survives being cut short (a power loss, a full disk, the program
// ended by its error trap) without losing a bill or moving one to the history twice.
//
// The old PAY.DAT is never written. A consolidation takes these steps, each made durable
// before the next one starts:
//   1. The journal CONSOLID.JNL is created holding its start record: the number of records
//      CHECKHST.DAT had before the run. Then the backup is made, which keeps PAY.DAT by a
//      second name of its data (MakeBackup's replacedWhole) where the file system allows.
//   2. The bills coded "Z" are appended to CHECKHST.DAT.
//   3. The bills that stay are written to a new file, PAY1.DAT.
//   4. The commit record is appended to the journal.
//   5. PAY1.DAT is renamed over PAY.DAT in one step, and the journal is removed.
// At its next start a program reads the journal (FinishInterruptedConsolidation):
//   - no journal: no consolidation was under way; nothing to do.
//   - no whole start record: the run stopped while creating the journal, before anything else
//     was written. Only the journal goes; a PAY1.DAT then is not this run's and stays.
//   - a start record but no whole commit record: undo. CHECKHST.DAT is cut back to the count
//     recorded, PAY1.DAT (the run's own) is removed, PAY.DAT is replaced by a copy of itself
//     when it shares its data with the backup (so that no later write in place reaches the
//     backup), then the journal: the files are as they were before the run.
//   - a commit record: finish. PAY1.DAT, when still there, is renamed over PAY.DAT; then the
//     journal goes.
// The journal goes last, so a recovery that is itself cut short is simply done again.
//
// The records are appended in place rather than written aside and renamed: each carries a
// check sum over its text, so a record torn by a power loss in mid-write reads as absent, and
// a torn commit record means "not committed", which is still true then. A PAY1.DAT found with
// no journal belongs to no run of this program: consolidation refuses to start and leaves it.

// Brings the data files back to a whole state after a file consolidation that was cut short:
// undone when it had not yet committed its new payables file, finished when it had. Does
// nothing when no consolidation was under way. Every program calls it at start, before it
// opens any data file; a file error goes to the caller as PlatformError, and the next start
// tries again.
void FinishInterruptedConsolidation(FileSystem& files);

// The journal of the consolidation that is running.
class ConsolidationJournal {
 public:
  // Creates the journal with its start record, durable on return. No journal may exist.
  ConsolidationJournal(FileSystem& files, long historyCount);

  // Appends the commit record, durable on return: from then on an interrupted run is finished
  // rather than undone.
  void Commit();

  // Closes and removes the journal once PAY1.DAT has replaced PAY.DAT.
  void Remove();

 private:
  FileSystem& files_;
  std::unique_ptr<RandomAccessFile> file_;
  long historyCount_;
};

}  // namespace duebook
