#pragma once

#include <string_view>

namespace duebook {

// Where the bytes of a print job go: a spool file or the input of a printer command. A device
// given up without Close (the program unwinding after an error) lets its job go in its
// destructor, which throws nothing.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;

  // Writes bytes whole, or throws PlatformError. Called for one piece at a time, from the
  // program's thread or the job's, never from both at once.
  virtual void WriteWhole(std::string_view bytes) = 0;

  // Ends the job once every byte has been written; PlatformError when the device says it
  // failed.
  virtual void Close() = 0;
};

}  // namespace duebook
