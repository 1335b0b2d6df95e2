/*
 * Checks that printer jobs are kept apart byte for byte and that an armed failure strikes once, at
 * opening or part way through a job.
 */
#include "platform/headless/Recorders.h"

#include <gtest/gtest.h>

#include "platform/headless/Failures.h"

namespace duebook {
namespace {

TEST(CapturingDevicesTest, EachPrinterJobIsKeptAsItsBytes) {
  ScreenModel screen;
  CapturingDevices devices(screen);
  auto first = devices.OpenPrinter();
  first->Write("\x1B\x0F");
  first->Write("line\r\n\f");
  first->Close();
  auto second = devices.OpenPrinter();
  second->Write("unfinished");
  // The second job was never closed, yet its bytes are there: without sendsWhenAsked each write is
  // delivered at once.
  EXPECT_EQ(devices.printerJobs, (std::vector<std::string>{"\x1B\x0Fline\r\n\f", "unfinished"}));
  EXPECT_EQ(devices.closedJobs, 1);
}

TEST(CapturingDevicesTest, AFailingPrinterFailsAtOpeningOrPartWayThroughAJob) {
  ScreenModel screen;
  CapturingDevices devices(screen);
  devices.FailPrinter(ErrorCode::DeviceUnavailable);
  EXPECT_EQ(FailureOf([&] { devices.OpenPrinter(); }), ErrorCode::DeviceUnavailable);
  EXPECT_TRUE(devices.printerJobs.empty());

  devices.FailPrinter(ErrorCode::OutOfPaper, 5);
  auto job = devices.OpenPrinter();
  job->Write("abc");
  // Three bytes stand already, so of these five only "de" fits the limit of 5 before the throw.
  EXPECT_EQ(FailureOf([&] { job->Write("defgh"); }), ErrorCode::OutOfPaper);
  EXPECT_EQ(devices.printerJobs.back(), "abcde");
  // Only the next job fails.
  job->Write("x");
  EXPECT_EQ(devices.printerJobs.back(), "abcdex");
}

}  // namespace
}  // namespace duebook
