#pragma once

#include <stdexcept>
#include <string>

namespace duebook {

// The fixed numbers under which the platform reports each kind of failure. They are the
// numbers the error screens show, so they never change.
enum class ErrorCode : int {
  IllegalFunctionCall = 5,
  DeviceFault = 25,
  OutOfPaper = 27,
  FileNotFound = 53,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEnd = 62,
  BadFileName = 64,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

// Every failure of a platform service (file system, printer, program start, screen position)
// is thrown as a PlatformError; each program catches it in its error trap.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(ErrorCode code, const std::string& detail)
      : std::runtime_error(detail), code_(code) {}
  ErrorCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }

 private:
  ErrorCode code_;
};

// The error code that matches an errno value of a failed system call.
ErrorCode ErrorCodeFromErrno(int errnoValue);

// Throws the PlatformError matching errnoValue, naming what failed.
[[noreturn]] void ThrowFromErrno(int errnoValue, const std::string& what);

}  // namespace duebook
