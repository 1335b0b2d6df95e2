#include "platform/posix/BufferedJob.h"

#include <cassert>
#include <system_error>
#include <utility>

#include "platform/PlatformError.h"
#include "platform/QuietThread.h"

namespace duebook {

BufferedJob::BufferedJob(std::unique_ptr<PrintDevice> device, PageDelivery delivery)
    : device_(std::move(device)), delivery_(delivery) {}

BufferedJob::~BufferedJob() {
  if (!finished_) {
    try {
      Finish();
    } catch (const PlatformError&) {
      // The job was given up already; its error, if any, is the one that ended it.
    }
  }
  // The device goes with the job: no thread may be writing to it any more.
  assert(!thread_.joinable());
}

void BufferedJob::Write(std::string_view bytes) {
  if (failed_.load(std::memory_order_relaxed)) ThrowFailureOfPieceGone();
  held_.append(bytes);
  if (!started_ ||
      (delivery_ == PageDelivery::kAtEachPage && bytes.find('\f') != std::string_view::npos)) {
    SendHeld();
  } else if (held_.size() >= kPieceBytes) {
    HandOver();
  }
}

void BufferedJob::Close() {
  Finish();
  device_->Close();
}

void BufferedJob::Finish() {
  finished_ = true;
  try {
    SendHeld();
  } catch (...) {
    StopThread();
    throw;
  }
  StopThread();
}

void BufferedJob::SendHeld() {
  started_ = true;
  // A job that never started its thread has no piece on its way: a run of checks sent one at
  // a time takes no lock for each.
  if (thread_.joinable()) {
    MutexLock lock(mutex_);
    WaitForPieceOnItsWay(lock);
  }
  if (held_.empty()) return;
  try {
    device_->WriteWhole(held_);
  } catch (...) {
    held_.clear();
    throw;
  }
  held_.clear();
}

void BufferedJob::HandOver() {
  MutexLock lock(mutex_);
  WaitForPieceOnItsWay(lock);
  if (!thread_.joinable()) {
    try {
      thread_ = StartQuietThread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread to be had: the piece goes from the program's thread, as a page does.
      lock.Unlock();
      SendHeld();
      return;
    }
  }
  // The thread gave its piece's room back empty: the two swap their room, and neither grows
  // again.
  piece_.swap(held_);
  pieceOnItsWay_ = true;
  lock.Unlock();
  changed_.notify_all();
}

// Throws the failure of the piece before, if it failed; what is held then goes with the job.
void BufferedJob::WaitForPieceOnItsWay(MutexLock& lock) {
  while (pieceOnItsWay_) lock.Wait(changed_);
  if (failure_) {
    held_.clear();
    std::rethrow_exception(failure_);
  }
}

void BufferedJob::ThrowFailureOfPieceGone() {
  MutexLock lock(mutex_);
  if (!failure_) return;
  held_.clear();
  std::rethrow_exception(failure_);
}

void BufferedJob::Run() {
  MutexLock lock(mutex_);
  for (;;) {
    while (!pieceOnItsWay_ && !ending_) lock.Wait(changed_);
    if (!pieceOnItsWay_) return;
    std::string piece = std::move(piece_);
    lock.Unlock();
    std::exception_ptr failure;
    try {
      device_->WriteWhole(piece);
    } catch (...) {
      failure = std::current_exception();
    }
    piece.clear();
    lock.Lock();
    piece_ = std::move(piece);
    if (failure) {
      failure_ = failure;
      failed_.store(true, std::memory_order_relaxed);
    }
    pieceOnItsWay_ = false;
    changed_.notify_all();
  }
}

void BufferedJob::StopThread() {
  if (!thread_.joinable()) return;
  {
    MutexLock lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

}  // namespace duebook
