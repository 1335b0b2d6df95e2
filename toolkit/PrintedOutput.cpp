#include "toolkit/PrintedOutput.h"

#include <algorithm>
#include <string>
#include <utility>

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
    // Copied with each control byte made a blank in one pass, without a branch, as a check
    // prints a hundred of these.
    char* const to = Room(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      to[i] = IsControlByte(text[i]) ? ' ' : text[i];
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
  if (sent_ == before) return *this;
  if (holding_) {
    std::fill_n(Room(before - sent_), before - sent_, ' ');
    sent_ = before;
    return *this;
  }
  // Blanks sent from one constant line, without building a string each time.
  static constexpr std::string_view kBlanks =
      "                                                                                ";
  while (sent_ < before) Print(kBlanks.substr(0, before - sent_));
  return *this;
}

void PrintedOutput::Grow(std::size_t size) {
  // Room for a few checks at the first piece, doubled when a piece needs more.
  constexpr std::size_t kFirstRoom = 8192;
  room_.resize(std::max({kFirstRoom, 2 * room_.size(), heldSize_ + size}));
}

PrintedOutput& PrintedOutput::Send() {
  holding_ = false;
  if (heldSize_ == 0) return *this;
  // The held bytes are sent once, and their room kept for the next piece.
  const std::size_t size = std::exchange(heldSize_, 0);
  channel_.Write(std::string_view(room_.data(), size));
  return *this;
}

PrintedOutput& PrintedOutput::WaitUntilSent() {
  Send();
  channel_.WaitUntilSent();
  return *this;
}

}  // namespace duebook
