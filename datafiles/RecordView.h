#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "datafiles/RecordFile.h"

namespace duebook {

// The whole records of a file in memory, read-only, as they stood when the view was made: a
// listing that reads them in sorted order makes no read of the file for each one. The count is
// taken once, when the view is made; the file must not be cut shorter while the view lives.
class RecordView {
 public:
  explicit RecordView(RecordFile& file);

  // The file's whole records when the view was made.
  long Count() const { return count_; }

  // The bytes of record n, from 1 to Count(); any other n is refused with
  // PlatformError(IllegalFunctionCall).
  std::string_view Read(long n) const;

  // Tells the processor that record n (from 1 to Count(), else nothing) will be read soon, so
  // that a pass in sorted order finds it in the cache instead of waiting on memory for each.
  void Prefetch(long n) const;

 private:
  std::size_t recordLength_;
  long count_;
  std::unique_ptr<FileView> view_;
};

}  // namespace duebook
