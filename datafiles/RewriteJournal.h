#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace duebook {

// How a record rewritten in place survives a power loss whole, old or new, although the write
// of its bytes may be torn: the new record is first written, with its file and number, to the
// journal REWRITE.JNL and synced; then it is written in place and synced; then the journal is
// removed. At its next start a program puts the record of a whole journal in place again and
// removes the journal (FinishInterruptedRewrite); a journal torn in its own write, whose
// record was never written in place, is only removed. Layout in docs/record-formats.md.
class RewriteJournal {
 public:
  // Creates the journal of record n of fileName, durable on return. No journal may exist.
  RewriteJournal(FileSystem& files, const std::string& fileName, long n, std::string_view record);

  // Closes and removes the journal once the record is durable in place.
  void Remove();

 private:
  FileSystem& files_;
  std::unique_ptr<RandomAccessFile> file_;
};

// Puts the record of a whole journal in place and syncs it, then removes the journal; does
// nothing when there is none. Every program calls it at start, before it opens a data file; a
// file error goes to the caller as PlatformError, and the next start tries again.
void FinishInterruptedRewrite(FileSystem& files);

}  // namespace duebook
