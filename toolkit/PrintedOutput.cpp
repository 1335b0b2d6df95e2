#include "toolkit/PrintedOutput.h"

#include <string>

namespace duebook {

void PrintedOutput::Write(std::string_view bytes) {
  if (holding_) {
    held_.append(bytes);
  } else {
    channel_.Write(bytes);
  }
}

PrintedOutput& PrintedOutput::Print(std::string_view text) {
  Write(text);
  sent_ += text.size();
  return *this;
}

PrintedOutput& PrintedOutput::Tab(int column) {
  const std::size_t before = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  if (sent_ > before) EndLine();
  // Blanks sent from one constant line, without building a string each time.
  static constexpr std::string_view kBlanks =
      "                                                                                ";
  while (sent_ < before) Print(kBlanks.substr(0, before - sent_));
  return *this;
}

PrintedOutput& PrintedOutput::EndLine() {
  Write("\r\n");
  sent_ = 0;
  return *this;
}

PrintedOutput& PrintedOutput::Line(std::string_view text) {
  return Print(text).EndLine();
}

PrintedOutput& PrintedOutput::Hold() {
  holding_ = true;
  return *this;
}

PrintedOutput& PrintedOutput::Send() {
  holding_ = false;
  if (held_.empty()) return *this;
  // The held bytes are sent once, and their room kept for the next piece.
  try {
    channel_.Write(held_);
  } catch (...) {
    held_.clear();
    throw;
  }
  held_.clear();
  return *this;
}

}  // namespace duebook
