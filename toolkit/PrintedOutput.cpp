#include "toolkit/PrintedOutput.h"

#include <algorithm>
#include <string>

#include "datafiles/TextFields.h"

namespace duebook {
namespace {

// Every byte looked at, without a branch or a call each, in bytes that the compiler takes many
// at a time: a listing prints a million lines. The same test as IsControlByte.
bool HasControlByte(std::string_view text) {
  unsigned char found = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    found |= static_cast<unsigned char>((byte < 32) | (byte == 127));
  }
  return found != 0;
}

}  // namespace

PrintedOutput& PrintedOutput::Print(std::string_view text) {
  if (holding_) {
    // Copied straight into what is held, then each control byte there made a blank: one pass
    // over every byte, without a branch, as a check prints a hundred of these.
    const std::size_t at = held_.size();
    held_.insert(held_.end(), text.begin(), text.end());
    char* const copied = held_.data() + at;
    for (std::size_t i = 0; i < text.size(); ++i) {
      copied[i] = IsControlByte(copied[i]) ? ' ' : copied[i];
    }
  } else if (!HasControlByte(text)) {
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
