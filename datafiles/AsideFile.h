#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "datafiles/RecordBlocks.h"
#include "datafiles/RecordFile.h"
#include "platform/FileSystem.h"

namespace duebook {

// A record file rebuilt without ever being written in place: the new records go to a file
// under an aside name, which is synced and then renamed over the target in one step, so that
// after a power loss the target holds either all its old records or all the new ones.
//
// Between Sync and ReplaceTarget the new file is whole on disk: the place for a caller to
// record that it is (a journal's commit). Should the run end before ReplaceTarget, the aside
// file stays under its own name, for whoever knows of it (that journal, the next run) to put
// in place or remove.
class AsideFile {
 public:
  // Opens asideName empty, cutting away whatever an earlier run left under that name.
  AsideFile(FileSystem& files, const std::string& asideName, std::string targetName,
            std::size_t recordLength);

  // The number of records appended so far.
  long Count() const { return count_; }

  // Appends a record of the record length; it reaches the file a block at a time, and whole at
  // the latest with Sync. Its bytes as held may be changed until the next call, as
  // RecordBlockWriter::Append gives them.
  std::span<char> Append(std::string_view record);

  // Record n (1 to Count()) read back from the aside file, records held for writing written
  // first; a pass reading them back in order reads blocks. The bytes are valid until the next
  // call.
  std::string_view Read(long n);

  // Records n to n + most - 1 (most >= 1) read back as far as one block holds them, at least
  // record n, as RecordBlockReader::ReadRun gives them.
  std::string_view ReadRun(long n, long most);

  // Makes every record appended so far durable.
  void Sync();

  // Syncs what is not yet synced, closes the aside file and renames it over the target. The
  // caller closes its own files on the target first: they would go on showing the old one.
  // Nothing can be appended afterwards (std::logic_error).
  void ReplaceTarget();

 private:
  RecordFile& File();

  FileSystem& files_;
  std::optional<RecordFile> file_;
  std::optional<RecordBlockWriter> writer_;
  std::optional<RecordBlockReader> reader_;
  std::string targetName_;
  long count_ = 0;
  // The cut of a leftover file is a write too, so a fresh file starts unsynced.
  bool synced_ = false;
};

}  // namespace duebook
