#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/OutputDevices.h"

namespace duebook {

// A print job whose bytes are held until they are worth one write to its device: a check run
// writes a few bytes at a time, over a hundred times a check. What is held goes to the device
// whole and in order:
// - at the end of a page (a write that holds a form feed) and when the program asks for it
//   (before it records a check as paid), written before the call returns, so a job cut short
//   by a crash loses at most what followed the last page or recorded check;
// - whenever a quarter of a megabyte is held, written by a thread of the job's own while the
//   program goes on printing, so that a long run of checks never waits for the device.
// The first bytes of a job go at once, so a device that takes nothing fails at the first write,
// as it always did. A piece that fails on its way is thrown by the next call that sends,
// hands over or waits.
class BufferedJob : public OutputChannel {
 public:
  static constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

  BufferedJob() = default;
  // Stops the thread; a job must have called Finish before its device goes away.
  ~BufferedJob() override;
  BufferedJob(const BufferedJob&) = delete;
  BufferedJob& operator=(const BufferedJob&) = delete;

  void Write(std::string_view bytes) final;
  void WaitUntilSent() final { SendHeld(); }

 protected:
  // Writes everything held and stops the thread; throws the PlatformError of any piece that
  // failed. A job calls it at its end, in Close or, never throwing, in its destructor.
  void Finish();

 private:
  // Writes bytes to the device whole, or throws PlatformError. Called for one piece at a time,
  // from the program's thread or the job's.
  virtual void WriteWhole(std::string_view bytes) = 0;

  // Waits for a piece on its way, then writes what is held; what is held is gone afterwards
  // even when the write fails.
  void SendHeld();
  // Gives what is held to the job's thread once the piece before it has gone.
  void HandOver();
  void WaitForPieceOnItsWay(std::unique_lock<std::mutex>& lock);
  void Run();
  void StopThread();

  std::string held_;
  bool started_ = false;

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string piece_;  // the piece on its way, touched only by the thread meanwhile
  bool pieceOnItsWay_ = false;
  bool ending_ = false;
  std::exception_ptr failure_;
};

}  // namespace duebook
