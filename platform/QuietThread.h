#pragma once

#include <pthread.h>
#include <signal.h>

#include <thread>
#include <utility>

namespace duebook {

// Starts a thread with every signal blocked, so that the end requests and the terminal's
// signals always reach the program's own thread. The calling thread's signal mask is as it was
// on return, also when no thread could be started (std::system_error).
template <typename Work>
std::thread StartQuietThread(Work&& work) {
  sigset_t all;
  sigfillset(&all);
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  struct MaskRestorer {
    const sigset_t& mask;
    ~MaskRestorer() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
  } restorer{previous};
  return std::thread(std::forward<Work>(work));
}

}  // namespace duebook
