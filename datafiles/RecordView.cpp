#include "datafiles/RecordView.h"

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

}  // namespace duebook
