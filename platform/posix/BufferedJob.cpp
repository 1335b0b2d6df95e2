#include "platform/posix/BufferedJob.h"

#include "platform/posix/QuietThread.h"

namespace duebook {

BufferedJob::~BufferedJob() {
  StopThread();
}

void BufferedJob::Write(std::string_view bytes) {
  held_.append(bytes);
  if (!started_ || bytes.find('\f') != std::string_view::npos) {
    SendHeld();
  } else if (held_.size() >= kPieceBytes) {
    HandOver();
  }
}

void BufferedJob::Finish() {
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
  {
    std::unique_lock lock(mutex_);
    WaitForPieceOnItsWay(lock);
  }
  if (held_.empty()) return;
  try {
    WriteWhole(held_);
  } catch (...) {
    held_.clear();
    throw;
  }
  held_.clear();
}

void BufferedJob::HandOver() {
  std::unique_lock lock(mutex_);
  WaitForPieceOnItsWay(lock);
  if (!thread_.joinable()) thread_ = StartQuietThread([this] { Run(); });
  // The thread left its piece empty: the two swap their room, and neither grows again.
  piece_.swap(held_);
  pieceOnItsWay_ = true;
  lock.unlock();
  changed_.notify_all();
}

// Throws the failure of the piece before, if it failed; what is held then goes with the job.
void BufferedJob::WaitForPieceOnItsWay(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [&] { return !pieceOnItsWay_; });
  if (failure_) {
    held_.clear();
    std::rethrow_exception(failure_);
  }
}

void BufferedJob::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return pieceOnItsWay_ || ending_; });
    if (!pieceOnItsWay_) return;
    lock.unlock();
    std::exception_ptr failure;
    try {
      WriteWhole(piece_);
    } catch (...) {
      failure = std::current_exception();
    }
    piece_.clear();
    lock.lock();
    if (failure) failure_ = failure;
    pieceOnItsWay_ = false;
    changed_.notify_all();
  }
}

void BufferedJob::StopThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

}  // namespace duebook
