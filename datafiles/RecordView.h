#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "datafiles/RecordFile.h"
#include "datafiles/Records.h"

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

  // Tells the processor that width bytes from offset of record n (from 1 to Count(), else
  // nothing) will be read soon, so that a pass in sorted order finds them in the cache instead
  // of waiting on memory for each. Asking for only the fields read leaves the memory's room to
  // the records ahead.
  void Prefetch(long n, std::size_t offset, std::size_t width) const;

 private:
  std::size_t recordLength_;
  long count_;
  std::unique_ptr<FileView> view_;
  std::string_view bytes_;  // the view's, taken once
};

// Prefetch of the bytes of each of the fields of record n, the fields that a pass reads.
template <typename Record>
void PrefetchFields(const RecordView& view, long n,
                    std::initializer_list<const RecordField<Record>*> fields) {
  for (const RecordField<Record>* field : fields) view.Prefetch(n, field->offset, field->width);
}

}  // namespace duebook
