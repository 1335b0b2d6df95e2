/*
 * Pins the error number given for a table of errno values, and the text thrown with one of them.
 */
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/headless/Failures.h"

namespace duebook {
namespace {

TEST(PlatformErrorTest, EachErrnoHasItsFixedNumber) {
  struct Case {
    int errnoValue;
    // A plain number, not an enumerator: renumbering an ErrorCode makes the table fail.
    int number;
  };
  // The values in the last row have no case of their own and fall to the default, 75.
  const Case cases[] = {
      {ENOENT, 53}, {ENOSPC, 61},       {EDQUOT, 61},  {EFBIG, 61}, {EACCES, 70},
      {EPERM, 70},  {EROFS, 70},        {ETXTBSY, 70}, {EIO, 57},   {ENOTDIR, 76},
      {ELOOP, 76},  {ENAMETOOLONG, 64}, {EPIPE, 68},   {ENXIO, 68}, {ENODEV, 68},
      {EISDIR, 75}, {EBADF, 75},        {EMFILE, 75},  {0, 75},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(ErrorCodeFromErrno(c.errnoValue)), c.number)
        << std::strerror(c.errnoValue);
  }
}

TEST(PlatformErrorTest, ThrowFromErrnoNamesWhatFailedAndWhy) {
  EXPECT_EQ(FailureOf([] { ThrowFromErrno(ENOSPC, "write PAY.DAT"); }), ErrorCode::DiskFull);
  try {
    ThrowFromErrno(ENOSPC, "write PAY.DAT");
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), 61);
    // The reason is asked of strerror here too, since its wording differs between systems.
    EXPECT_EQ(std::string(error.what()), std::string("write PAY.DAT: ") + std::strerror(ENOSPC));
  }
}

}  // namespace
}  // namespace duebook
