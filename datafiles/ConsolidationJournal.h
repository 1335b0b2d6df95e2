#pragma once

#include <memory>

#include "platform/FileSystem.h"

namespace duebook {

// How a file consolidation survives being cut short (a power loss, a full disk, the program
// ended by its error trap) without losing a bill or moving one to the history twice.
//
// The old PAY.DAT is never written. A consolidation takes these steps; until a step's sync the
// disk may keep any of its changes or lose them, in any order, and each sync is there because a
// later step relies on it:
//   1. The journal CONSOLID.JNL is created holding its start record, the number of records
//      CHECKHST.DAT had before the run: its name synced with the data directory, its record
//      with the file, before anything else is changed.
//   2. The backup is made (MakeBackup): the copy of CHECKHST.DAT and PAY.DAT by a second name of
//      its data (replacedWhole) where the file system allows, their data synced, the entries of
//      the unfinished folder synced at once, then the folder renamed into place and backups/
//      synced. The journal is durable first, so a backup that survives a run undone is taken
//      away again with the undo.
//   3. The bills coded "Z" are appended to CHECKHST.DAT, left for the disk to write back while
//      the next step runs.
//   4. The bills that stay are written to a new file, PAY1.DAT: its name synced with the data
//      directory as it is created, its data when it is whole.
//   5. CHECKHST.DAT is synced, then the commit record appended to the journal and synced: the
//      history, PAY1.DAT and the backup are durable by then.
//   6. PAY1.DAT is renamed over PAY.DAT in one step, synced with the data directory.
//   7. The journal is removed, left to the next sync of the data directory: a journal that a
//      power loss brings back is committed, and its recovery finds nothing left to do.
// At its next start a program reads the journal (FinishInterruptedConsolidation):
//   - no journal: no consolidation was under way; nothing to do.
//   - no whole start record: the run stopped while creating the journal, before anything else
//     was written. Only the journal goes; a PAY1.DAT then is not this run's and stays.
//   - a start record but no whole commit record: undo. CHECKHST.DAT is cut back to the count
//     recorded, PAY1.DAT (the run's own) is removed, the backup that shares PAY.DAT's data is
//     taken away (so that no later write in place reaches it), then the journal: the files are
//     as they were before the run.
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

  // Closes and removes the journal once PAY1.DAT has replaced PAY.DAT, durably. The removal is
  // durable only with the next sync of the data directory.
  void Remove();

 private:
  FileSystem& files_;
  std::unique_ptr<RandomAccessFile> file_;
  long historyCount_;
};

}  // namespace duebook
