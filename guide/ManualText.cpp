/*
 * Cuts the next line off the text and tells its kind by exact match.
 */
#include "guide/ManualText.h"

namespace duebook {

ManualLine ManualReader::Next() {
  if (position_ >= text_.size()) return {ManualLineKind::kEnd, "END"};
  std::size_t end = text_.find('\n', position_);
  if (end == std::string_view::npos) end = text_.size();
  const std::string_view line = text_.substr(position_, end - position_);
  // Can pass the size: "one" without a line feed gives 4, hence the >= above.
  position_ = end + 1;
  if (line == "FF") return {ManualLineKind::kPageEnd, line};
  if (line == "END") return {ManualLineKind::kEnd, line};
  return {ManualLineKind::kText, line};
}

}  // namespace duebook
