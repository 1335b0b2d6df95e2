#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/ThreadSafety.h"

namespace duebook {

// A std::mutex that Clang's thread-safety analysis knows: the fields marked GUARDED_BY it are
// checked to be touched only while it is held.
class CAPABILITY("mutex") Mutex {
 private:
  friend class MutexLock;
  std::mutex mutex_;
};

// Holds a Mutex from its making to the end of its scope, but while it is let go with Unlock
// or waits for a condition variable.
class SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : lock_(mutex.mutex_) {}
  ~MutexLock() RELEASE() {}
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  void Unlock() RELEASE() { lock_.unlock(); }
  void Lock() ACQUIRE() { lock_.lock(); }

  // Lets the mutex go until changed is notified (or wakes by itself), then holds it again:
  // the caller tests its condition afresh.
  void Wait(std::condition_variable& changed) { changed.wait(lock_); }

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace duebook
