#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/Mutex.h"
#include "platform/OutputDevices.h"
#include "platform/ThreadSafety.h"
#include "platform/posix/PrintDevice.h"

namespace duebook {

// Whether a job's pages must have reached the device when the write that ends them returns: a
// listing or a report records nothing, and may let its pages go the way of any other bytes.
enum class PageDelivery { kAtEachPage, kInPieces };

// A print job whose bytes are held until they are worth one write to its device: a check run
// writes a few bytes at a time, over a hundred times a check. What is held goes to the device
// whole and in order:
// - at the end of a page (a write that holds a form feed) and when the program asks for it
//   (before it records a check as paid), written before the call returns, so a job cut short
//   by a crash loses at most what followed the last page or recorded check; a job of pages
//   delivered in pieces writes its page ends only as the pieces below, and loses by a crash at
//   most the pieces still held or on their way;
// - whenever a quarter of a megabyte is held, written by a thread of the job's own while the
//   program goes on printing, so that a long run of checks never waits for the device (or by
//   the program's thread, when no thread can be started).
// The first bytes of a job go at once, so a device that takes nothing fails at the first write,
// as it always did. A piece that fails on its way is thrown by the next write, wait or close.
class BufferedJob final : public OutputChannel {
 public:
  static constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

  explicit BufferedJob(std::unique_ptr<PrintDevice> device,
                       PageDelivery delivery = PageDelivery::kAtEachPage);
  // A job given up without Close (the program unwinding after an error) still writes what it
  // held, then lets its device go; nothing is thrown.
  ~BufferedJob() override;
  BufferedJob(const BufferedJob&) = delete;
  BufferedJob& operator=(const BufferedJob&) = delete;

  void Write(std::string_view bytes) override;
  void WaitUntilSent() override { SendHeld(); }
  // Writes what is held, stops the thread and closes the device; throws the PlatformError of
  // any piece that failed, or of the device's Close.
  void Close() override;

 private:
  // Writes everything held and stops the thread; throws the PlatformError of any piece that
  // failed.
  void Finish();
  // Waits for a piece on its way, then writes what is held; what is held is gone afterwards
  // even when the write fails.
  void SendHeld() EXCLUDES(mutex_);
  // Gives what is held to the job's thread once the piece before it has gone.
  void HandOver() EXCLUDES(mutex_);
  void WaitForPieceOnItsWay(MutexLock& lock) REQUIRES(mutex_);
  // Throws the failure of a piece written by the thread, if one failed, without waiting.
  void ThrowFailureOfPieceGone() EXCLUDES(mutex_);
  void Run() EXCLUDES(mutex_);
  void StopThread() EXCLUDES(mutex_);

  // Written to by one thread at a time: by the job's while a piece is on its way, else by the
  // program's.
  const std::unique_ptr<PrintDevice> device_;
  const PageDelivery delivery_;

  // The program's thread alone touches these.
  std::string held_;
  bool started_ = false;
  bool finished_ = false;
  std::thread thread_;

  Mutex mutex_;
  std::condition_variable changed_;
  // The thread takes the piece out while it writes it, and gives its room back empty.
  std::string piece_ GUARDED_BY(mutex_);
  bool pieceOnItsWay_ GUARDED_BY(mutex_) = false;
  bool ending_ GUARDED_BY(mutex_) = false;
  std::exception_ptr failure_ GUARDED_BY(mutex_);
  // Set with failure_, so that a write sees a failure without taking the mutex.
  std::atomic<bool> failed_ = false;
};

}  // namespace duebook
