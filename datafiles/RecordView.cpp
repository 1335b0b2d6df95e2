/*
 * Serves records out of one in-memory view of a record file by position arithmetic, and hints the
 * cache about bytes to be read soon.
 */
#include "datafiles/RecordView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/PlatformError.h"

namespace duebook {

// Initializers run in the order the header declares the members: the count sizes the view, whose
// bytes are taken last.
RecordView::RecordView(RecordFile& file)
    : recordLength_(file.RecordLength()),
      count_(file.Count()),
      view_(file.View(count_)),
      bytes_(view_->Bytes()) {}

std::string_view RecordView::Read(long n) const {
  if (n < 1 || n > count_) {
    throw PlatformError(ErrorCode::IllegalFunctionCall,
                        "view record " + std::to_string(n) + " of " + std::to_string(count_));
  }
  return bytes_.substr(static_cast<std::size_t>(n - 1) * recordLength_, recordLength_);
}

void RecordView::Prefetch(long n, std::size_t offset, std::size_t width) const {
  if (n < 1 || n > count_ || offset >= recordLength_ || width == 0) return;
  constexpr std::size_t kCacheLine = 64;
  const auto first = reinterpret_cast<std::uintptr_t>(bytes_.data()) +
                     static_cast<std::size_t>(n - 1) * recordLength_ + offset;
  const std::uintptr_t last = first + std::min(width, recordLength_ - offset) - 1;
  // One address in each cache line from the first byte to the last.
  for (std::uintptr_t line = first / kCacheLine; line <= last / kCacheLine; ++line) {
    __builtin_prefetch(reinterpret_cast<const char*>(line * kCacheLine));
  }
}

}  // namespace duebook
