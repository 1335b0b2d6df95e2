#include "toolkit/PrintedOutput.h"

#include <algorithm>
#include <string>

#include "datafiles/TextFields.h"

namespace duebook {

PrintedOutput& PrintedOutput::Print(std::string_view text) {
  if (holding_) {
    // Copied straight into what is held, each control byte as a blank on the way.
    const std::size_t at = held_.size();
    held_.resize(at + text.size());
    std::transform(text.begin(), text.end(), held_.begin() + static_cast<std::ptrdiff_t>(at),
                   [](char c) { return IsControlByte(c) ? ' ' : c; });
  } else if (std::none_of(text.begin(), text.end(), IsControlByte)) {
    Write(text);
  } else {
    std::string blanked(text);
    std::replace_if(blanked.begin(), blanked.end(), IsControlByte, ' ');
    Write(blanked);
  }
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

PrintedOutput& PrintedOutput::Hold() {
  holding_ = true;
  return *this;
}

PrintedOutput& PrintedOutput::Send() {
  holding_ = false;
  if (held_.empty()) return *this;
  // The held bytes are sent once, and their room kept for the next piece.
  try {
    channel_.Write(std::string_view(held_.data(), held_.size()));
  } catch (...) {
    held_.clear();
    throw;
  }
  held_.clear();
  return *this;
}

PrintedOutput& PrintedOutput::WaitUntilSent() {
  Send();
  channel_.WaitUntilSent();
  return *this;
}

}  // namespace duebook
