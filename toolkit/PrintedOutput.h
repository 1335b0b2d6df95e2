#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/OutputDevices.h"

namespace duebook {

// Printed lines sent to an output channel, counted the way the printer counts them: every
// byte sent since the last line end takes one position, printer codes included. So Tab lands
// the next byte where the printer will put it, and an item after a printer code on the same
// line lands that many positions to the left on paper.
class PrintedOutput {
 public:
  explicit PrintedOutput(OutputChannel& channel) : channel_(channel) {}

  // Sends text as it is. Device failures come out of the channel as PlatformError.
  PrintedOutput& Print(std::string_view text);

  // Makes column (counted from 1) the position of the next byte: blanks up to it when the line
  // is short of it, nothing when it is there, and when the line has passed it already, a line
  // end followed by column - 1 blanks.
  PrintedOutput& Tab(int column);

  // Ends the line with a carriage return and a line feed.
  PrintedOutput& EndLine();

  // Sends text and ends the line; an empty line without text.
  PrintedOutput& Line(std::string_view text = {});

  // Holds what is printed from now on until Send, which sends it in one write: a printout of
  // hundreds of small items reaches the channel in a few writes. The positions count the same.
  PrintedOutput& Hold();

  // Sends what is held, if anything, and holds no more; what it held is gone even when the
  // channel fails.
  PrintedOutput& Send();

 private:
  void Write(std::string_view bytes);

  OutputChannel& channel_;
  std::size_t sent_ = 0;
  bool holding_ = false;
  std::string held_;
};

}  // namespace duebook
