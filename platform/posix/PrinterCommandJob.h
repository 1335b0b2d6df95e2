#pragma once

#include <sys/types.h>

#include <string>

#include "platform/posix/BufferedJob.h"

namespace duebook {

// A print job streamed to the standard input of a shell command such as "lp -o raw". The
// command's own output goes to /dev/null so that nothing of it reaches the screen.
class PrinterCommandJob : public BufferedJob {
 public:
  // Starts /bin/sh -c command; PlatformError(DeviceUnavailable) when it cannot be started.
  explicit PrinterCommandJob(std::string command);
  // A job given up without Close (the program unwinding after an error) still ends the
  // command's input and waits for it; nothing is thrown.
  ~PrinterCommandJob() override;
  PrinterCommandJob(const PrinterCommandJob&) = delete;
  PrinterCommandJob& operator=(const PrinterCommandJob&) = delete;

  // Sends what is held, ends the command's input and waits for it: DeviceFault unless it
  // exits with status 0. A write fails with DeviceIoError when the command has stopped
  // reading.
  void Close() override;

 private:
  void WriteWhole(std::string_view bytes) override;

  // Returns the command's wait status (0 when it was already waited for).
  int ClosePipeAndWait();

  std::string command_;
  int pipe_ = -1;
  pid_t child_ = -1;
};

}  // namespace duebook
