#include "platform/posix/BufferedJob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/NoNewThreads.h"

namespace duebook {
namespace {

// What a device was asked to do, in order, and every byte it was given.
struct DeviceLog {
  std::vector<std::string> calls;
  std::string received;
};

// A device that only keeps a log; its job writes to it from one thread at a time, and the test
// reads the log once the job has stopped its thread.
class LoggingDevice final : public PrintDevice {
 public:
  explicit LoggingDevice(DeviceLog& log) : log_(log) {}
  ~LoggingDevice() override { log_.calls.emplace_back("let go"); }
  LoggingDevice(const LoggingDevice&) = delete;
  LoggingDevice& operator=(const LoggingDevice&) = delete;

  void WriteWhole(std::string_view bytes) override {
    log_.calls.push_back("write " + std::to_string(bytes.size()));
    log_.received.append(bytes);
  }
  void Close() override { log_.calls.emplace_back("close"); }

 private:
  DeviceLog& log_;
};

std::unique_ptr<BufferedJob> JobOn(DeviceLog& log) {
  return std::make_unique<BufferedJob>(std::make_unique<LoggingDevice>(log));
}

// The first bytes at once, a piece by the job's thread, the rest at the end: every byte is
// written before the device is closed and let go, also by a job given up without Close.
TEST(BufferedJobTest, EveryByteReachesTheDeviceBeforeItGoes) {
  const std::string piece(BufferedJob::kPieceBytes, 'x');
  const std::string piecePlusOne = "write " + std::to_string(piece.size() + 1);
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "given up");
    DeviceLog log;
    {
      std::unique_ptr<BufferedJob> job = JobOn(log);
      job->Write("first");
      job->Write("p");
      job->Write(piece);
      job->Write("end");
      if (closed) job->Close();
    }
    std::vector<std::string> expected = {"write 5", piecePlusOne, "write 3"};
    if (closed) expected.emplace_back("close");
    expected.emplace_back("let go");
    EXPECT_EQ(log.calls, expected);
    EXPECT_EQ(log.received, "firstp" + piece + "end");
  }
}

// A job sends each page as it ends unless its pages go in pieces: then a page end is held as
// any other byte, until a piece is full or the job closes.
TEST(BufferedJobTest, PageEndsAreSentAtOnceOnlyByAJobOfPagesAtEachPage) {
  const std::string page = "line\r\n\f";
  struct Case {
    const char* what;
    PageDelivery delivery;
    std::vector<std::string> beforeClose;
  };
  const Case cases[] = {
      {"at each page", PageDelivery::kAtEachPage, {"write 5", "write 7", "write 7"}},
      {"in pieces", PageDelivery::kInPieces, {"write 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeviceLog log;
    {
      BufferedJob job(std::make_unique<LoggingDevice>(log), c.delivery);
      job.Write("first");
      job.Write(page);
      job.Write(page);
      job.Write("half");
      // No piece was handed over, so no thread writes to the log while it is read.
      EXPECT_EQ(log.calls, c.beforeClose);
      job.Close();
    }
    EXPECT_EQ(log.received, "first" + page + page + "half");
  }
}

// A device whose every write but the first fails, as a printer that goes off after the start.
class FailingDevice final : public PrintDevice {
 public:
  void WriteWhole(std::string_view /*bytes*/) override {
    if (written_) throw PlatformError(ErrorCode::DeviceIoError, "printer gone");
    written_ = true;
  }
  void Close() override {}

 private:
  bool written_ = false;
};

// A piece that fails on the job's thread is thrown by the program's next write, long before a
// piece would be handed over again, and by every write after it; the close throws it too.
TEST(BufferedJobTest, APieceThatFailsOnTheThreadIsThrownByTheNextWrite) {
  for (const PageDelivery delivery : {PageDelivery::kAtEachPage, PageDelivery::kInPieces}) {
    BufferedJob job(std::make_unique<FailingDevice>(), delivery);
    job.Write("first");
    job.Write(std::string(BufferedJob::kPieceBytes, 'x'));  // handed over, fails on its way
    std::optional<ErrorCode> failure;
    // Each write holds one more byte: far from a second piece, so only the thread's failure
    // can end the loop.
    for (int tries = 0; !failure && tries < 5000; ++tries) {
      failure = FailureOf([&] { job.Write("x"); });
      if (!failure) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(failure, ErrorCode::DeviceIoError);
    EXPECT_EQ(FailureOf([&] { job.Write("y"); }), ErrorCode::DeviceIoError);
    EXPECT_EQ(FailureOf([&] { job.Close(); }), ErrorCode::DeviceIoError);
  }
}

// With no thread to be had, each piece is written by the program's thread as it is handed
// over, and the job goes on.
TEST(BufferedJobTest, WithoutAThreadThePiecesGoFromTheProgramsThread) {
  const std::string piece(BufferedJob::kPieceBytes, 'x');
  DeviceLog log;
  {
    NoNewThreads noThreads;
    std::unique_ptr<BufferedJob> job = JobOn(log);
    job->Write("first");
    for (int n = 0; n < 3; ++n) job->Write(piece);
    job->Close();
  }
  const std::string pieceWrite = "write " + std::to_string(piece.size());
  EXPECT_EQ(log.calls, (std::vector<std::string>{"write 5", pieceWrite, pieceWrite, pieceWrite,
                                                 "close", "let go"}));
  EXPECT_EQ(log.received, "first" + piece + piece + piece);
}

}  // namespace
}  // namespace duebook
