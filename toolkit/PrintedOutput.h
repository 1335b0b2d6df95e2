#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/OutputDevices.h"

namespace duebook {

// Printed lines sent to an output channel, counted the way the printer counts them: every
// byte sent since the last line end takes one position, printer codes included. So Tab lands
// the next byte where the printer will put it, and an item after a printer code on the same
// line lands that many positions to the left on paper.
class PrintedOutput {
 public:
  explicit PrintedOutput(OutputChannel& channel)
      : channel_(channel), takesCodes_(channel.TakesPrinterCodes()) {}

  // Sends text with every control byte in it (below 32, and 127) as a blank: a field of a
  // record never sends the printer a code of its own. Device failures come out of the
  // channel as PlatformError.
  PrintedOutput& Print(std::string_view text);

  // Sends printer codes as they are. A channel that shows its bytes instead of printing them
  // (the screen) is sent none, and the text after them stands where the printer puts it.
  PrintedOutput& Code(std::string_view codes) {
    if (takesCodes_) Write(codes);
    sent_ += codes.size();
    return *this;
  }

  // Makes column (counted from 1) the position of the next byte: blanks up to it when the line
  // is short of it, nothing when it is there, and when the line has passed it already, a line
  // end followed by column - 1 blanks.
  PrintedOutput& Tab(int column);

  // Ends the line with a carriage return and a line feed.
  PrintedOutput& EndLine() {
    Write("\r\n");
    sent_ = 0;
    return *this;
  }

  // Sends text and ends the line; an empty line without text.
  PrintedOutput& Line(std::string_view text) { return Print(text).EndLine(); }
  PrintedOutput& Line() { return EndLine(); }

  // Holds what is printed from now on until Send, which sends it in one write: a printout of
  // hundreds of small items reaches the channel in a few writes. The positions count the same.
  PrintedOutput& Hold() {
    holding_ = true;
    return *this;
  }

  // Sends what is held, if anything, and holds no more; what it held is gone even when the
  // channel fails.
  PrintedOutput& Send();

  // Sends what is held and returns once the device has every byte printed so far: before the
  // program records that something was printed, or waits for the user to look at it.
  PrintedOutput& WaitUntilSent();

 private:
  // A check is printed in a few hundred items, so the items are laid out where they are held:
  // room for size more bytes at the end of what is held.
  char* Room(std::size_t size) {
    if (room_.size() - heldSize_ < size) Grow(size);
    char* const at = room_.data() + heldSize_;
    heldSize_ += size;
    return at;
  }
  void Grow(std::size_t size);

  void Write(std::string_view bytes) {
    if (holding_) {
      std::copy(bytes.begin(), bytes.end(), Room(bytes.size()));
    } else {
      channel_.Write(bytes);
    }
  }

  OutputChannel& channel_;
  bool takesCodes_;
  std::size_t sent_ = 0;
  bool holding_ = false;
  // What is held is the first heldSize_ bytes of room_, whose whole size is kept from one
  // piece to the next.
  std::vector<char> room_;
  std::size_t heldSize_ = 0;
};

}  // namespace duebook
