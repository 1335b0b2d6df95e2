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

// A pass in sorted order waits on the translation of each record's page before the prefetch of
// its fields goes on, one record after another. At every kPageBatch-th place (from 0) of a pass
// over count places, this asks for the first byte of each record of the batch after the next
// (recordAt(q) for its places q) in one short loop, so that the pages of a batch are looked up
// at once and the fields' prefetches find them.
inline constexpr std::size_t kPageBatch = 32;
template <typename RecordAt>
void PrefetchPagesAhead(const RecordView& view, std::size_t place, std::size_t count,
                        RecordAt recordAt) {
  if (place % kPageBatch != 0) return;
  const std::size_t end = place + 2 * kPageBatch < count ? place + 2 * kPageBatch : count;
  for (std::size_t q = place + kPageBatch; q < end; ++q) view.Prefetch(recordAt(q), 0, 1);
}

// Prefetch of the bytes of each of the fields of record n, the fields that a pass reads.
template <typename Record>
void PrefetchFields(const RecordView& view, long n,
                    std::initializer_list<const RecordField<Record>*> fields) {
  for (const RecordField<Record>* field : fields) view.Prefetch(n, field->offset, field->width);
}

}  // namespace duebook
