#include "toolkit/PrintedOutput.h"

#include <string>

namespace duebook {

PrintedOutput& PrintedOutput::Print(std::string_view text) {
  channel_.Write(text);
  sent_ += text.size();
  return *this;
}

PrintedOutput& PrintedOutput::Tab(int column) {
  const std::size_t before = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  if (sent_ > before) EndLine();
  if (sent_ < before) Print(std::string(before - sent_, ' '));
  return *this;
}

PrintedOutput& PrintedOutput::EndLine() {
  channel_.Write("\r\n");
  sent_ = 0;
  return *this;
}

PrintedOutput& PrintedOutput::Line(std::string_view text) {
  return Print(text).EndLine();
}

}  // namespace duebook
