#include "datafiles/RecordView.h"

#include <algorithm>
#include <string>

#include "platform/PlatformError.h"

namespace duebook {

RecordView::RecordView(RecordFile& file)
    : recordLength_(file.RecordLength()), count_(file.Count()), view_(file.View(count_)) {}

std::string_view RecordView::Read(long n) const {
  if (n < 1 || n > count_) {
    throw PlatformError(ErrorCode::IllegalFunctionCall,
                        "view record " + std::to_string(n) + " of " + std::to_string(count_));
  }
  return view_->Bytes().substr(static_cast<std::size_t>(n - 1) * recordLength_, recordLength_);
}

void RecordView::Prefetch(long n) const {
  if (n < 1 || n > count_) return;
  constexpr std::size_t kCacheLine = 64;
  const char* record = view_->Bytes().data() + static_cast<std::size_t>(n - 1) * recordLength_;
  for (std::size_t at = 0; at < recordLength_ + kCacheLine - 1; at += kCacheLine) {
    __builtin_prefetch(record + std::min(at, recordLength_ - 1));
  }
}

}  // namespace duebook
