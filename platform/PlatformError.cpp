/*
 * Maps the errno of a failed system call to one of the fixed error numbers and throws it with a
 * text saying what failed and why.
 */
#include "platform/PlatformError.h"

#include <cerrno>
#include <cstring>

namespace duebook {

ErrorCode ErrorCodeFromErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return ErrorCode::FileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorCode::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return ErrorCode::PermissionDenied;
    case EIO:
      return ErrorCode::DeviceIoError;
    case ENOTDIR:
    case ELOOP:
      return ErrorCode::PathNotFound;
    case ENAMETOOLONG:
      return ErrorCode::BadFileName;
    case EPIPE:
    case ENXIO:
    case ENODEV:
      return ErrorCode::DeviceUnavailable;
    // Values without a case, 0 included, get 75, so a caller can pass on any errno and still throw
    // a code.
    default:
      return ErrorCode::PathFileAccessError;
  }
}

void ThrowFromErrno(int errnoValue, const std::string& what) {
  throw PlatformError(ErrorCodeFromErrno(errnoValue), what + ": " + std::strerror(errnoValue));
}

}  // namespace duebook
