#pragma once

#include <pthread.h>
#include <signal.h>

#include <thread>
#include <utility>

namespace duebook {

// Starts a thread with every signal blocked, so that the end requests and the terminal's
// signals always reach the program's own thread, and a write of the thread's to a pipe whose
// reader has gone fails with EPIPE instead of ending the program.
template <typename Work>
std::thread StartQuietThread(Work&& work) {
  sigset_t all;
  sigfillset(&all);
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  std::thread thread(std::forward<Work>(work));
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return thread;
}

}  // namespace duebook
