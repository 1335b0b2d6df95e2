#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/posix/PrintDevice.h"

namespace duebook {

// A shell command such as "lp -o raw" that takes a print job on its standard input. The
// command's own output goes to /dev/null so that nothing of it reaches the screen.
class PrinterCommand final : public PrintDevice {
 public:
  // Starts /bin/sh -c command; PlatformError(DeviceUnavailable) when it cannot be started.
  explicit PrinterCommand(std::string command);
  // A command given up without Close still has its input ended and is waited for.
  ~PrinterCommand() override;
  PrinterCommand(const PrinterCommand&) = delete;
  PrinterCommand& operator=(const PrinterCommand&) = delete;

  // Fails with DeviceIoError when the command has stopped reading. The only writes of the
  // system to a pipe: they take care of SIGPIPE themselves, whatever its handling.
  void WriteWhole(std::string_view bytes) override;
  // Ends the command's input and waits for it: DeviceFault unless it exits with status 0.
  void Close() override;

 private:
  // Returns the command's wait status (0 when it was already waited for).
  int ClosePipeAndWait();

  std::string command_;
  int pipe_ = -1;
  pid_t child_ = -1;
};

}  // namespace duebook
