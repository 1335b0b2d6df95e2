#include "platform/terminal/TerminalGuardian.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace duebook {
namespace {

constexpr char kCleanExit = 'X';

// SIGTTOU ignored also lets tcsetattr and write work from a background process group.
constexpr int kIgnoredSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,
                                   SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE};

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Only what the guardian needs stays open, so that it keeps no file, pipe or directory of
// the program busy.
void CloseOtherDescriptors(std::array<int, 3> keep) {
  std::sort(keep.begin(), keep.end());
  unsigned next = 3;
  for (int fd : keep) {
    if (fd < 3) continue;
    const auto kept = static_cast<unsigned>(fd);
    if (kept > next) close_range(next, kept - 1, 0);
    next = std::max(next, kept + 1);
  }
  close_range(next, ~0u, 0);
}

// The guardian process: only async-signal-safe calls, as it is forked from a program that
// may have threads.
[[noreturn]] void Guard(int pipeEnd, int terminal, int output, const termios& saved,
                        const sigset_t& parentMask) {
  setpgid(0, 0);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int signalNumber : kIgnoredSignals) sigaction(signalNumber, &ignore, nullptr);
  sigprocmask(SIG_SETMASK, &parentMask, nullptr);
  CloseOtherDescriptors({pipeEnd, terminal, output});
  // Not keeping the program's directory busy; staying there if this fails is harmless.
  [[maybe_unused]] const int moved = chdir("/");
  char byte = 0;
  ssize_t got;
  do {
    got = read(pipeEnd, &byte, 1);
  } while (got < 0 && errno == EINTR);
  if (got == 1 && byte == kCleanExit) _exit(0);
  tcsetattr(terminal, TCSANOW, &saved);
  WriteAll(output, TerminalGuardian::kResetSequence, std::strlen(TerminalGuardian::kResetSequence));
  _exit(0);
}

}  // namespace

TerminalGuardian::TerminalGuardian(int terminal, int output) {
  termios saved{};
  if (tcgetattr(terminal, &saved) != 0) return;
  int ends[2];
  // Close-on-exec: a command the program runs must not keep the guardian waiting.
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  // The signals stay blocked until the guardian ignores them, so that a Ctrl-C at this very
  // moment cannot end it before it has begun.
  sigset_t blocked;
  sigset_t parentMask;
  sigemptyset(&blocked);
  for (int signalNumber : kIgnoredSignals) sigaddset(&blocked, signalNumber);
  pthread_sigmask(SIG_BLOCK, &blocked, &parentMask);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[1]);
    Guard(ends[0], terminal, output, saved, parentMask);
  }
  pthread_sigmask(SIG_SETMASK, &parentMask, nullptr);
  close(ends[0]);
  if (child < 0) {
    close(ends[1]);
    return;
  }
  // Both sides move the guardian to its own group; whichever comes first wins the race with a
  // signal sent to the program's job.
  setpgid(child, child);
  pipe_ = ends[1];
  process_ = child;
}

TerminalGuardian::~TerminalGuardian() {
  if (!Active()) return;
  WriteAll(pipe_, &kCleanExit, 1);
  close(pipe_);
  while (waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace duebook
