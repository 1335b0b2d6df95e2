#include "platform/posix/PrinterCommandJob.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/PlatformError.h"

extern char** environ;

namespace duebook {
namespace {

sigset_t SigpipeOnly() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

// A write to a pipe whose reader has gone raises SIGPIPE, which would end the program. For
// the length of one job write SIGPIPE is blocked in this thread, and a SIGPIPE the write raised
// is taken off before the mask is restored, so the write just fails with EPIPE. The process's
// signal handling stays as the rest of the program set it.
class SigpipeGuard {
 public:
  SigpipeGuard() {
    sigset_t pending;
    sigpending(&pending);
    alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
    sigset_t block = SigpipeOnly();
    pthread_sigmask(SIG_BLOCK, &block, &previous_);
  }
  ~SigpipeGuard() {
    if (!alreadyPending_) {
      sigset_t wanted = SigpipeOnly();
      timespec noWait{};
      while (sigtimedwait(&wanted, nullptr, &noWait) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;

 private:
  sigset_t previous_;
  bool alreadyPending_;
};

// Starts /bin/sh -c command with input as its standard input and /dev/null as its output.
// The child gets an empty signal mask and default handling of the signals a terminal program
// tends to block or ignore, whatever this process set up. Returns 0 or an errno value.
int SpawnShell(std::string& command, int input, pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  sigset_t noSignals;
  sigemptyset(&noSignals);
  sigset_t defaults = SigpipeOnly();
  for (int signalNumber : {SIGINT, SIGQUIT, SIGHUP, SIGTERM}) sigaddset(&defaults, signalNumber);
  int error = posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (error == 0) {
    error = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  if (error == 0) error = posix_spawnattr_setsigmask(&attributes, &noSignals);
  if (error == 0) error = posix_spawnattr_setsigdefault(&attributes, &defaults);
  if (error == 0) {
    error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  if (error == 0) {
    char shell[] = "sh";
    char option[] = "-c";
    char* arguments[] = {shell, option, command.data(), nullptr};
    error = posix_spawn(&child, "/bin/sh", &actions, &attributes, arguments, environ);
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
  return "ended with wait status " + std::to_string(status);
}

}  // namespace

PrinterCommandJob::PrinterCommandJob(std::string command) : command_(std::move(command)) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        "printer command " + command_ + ": " + std::strerror(errno));
  }
  int error = SpawnShell(command_, ends[0], child_);
  ::close(ends[0]);
  if (error != 0) {
    ::close(ends[1]);
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        "printer command " + command_ + ": " + std::strerror(error));
  }
  pipe_ = ends[1];
}

PrinterCommandJob::~PrinterCommandJob() {
  ClosePipeAndWait();
}

void PrinterCommandJob::Write(std::string_view bytes) {
  SigpipeGuard guard;
  while (!bytes.empty()) {
    ssize_t n = ::write(pipe_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) {
        throw PlatformError(ErrorCode::DeviceIoError,
                            "printer command " + command_ + " stopped taking the job");
      }
      ThrowFromErrno(errno, "printer command " + command_);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PrinterCommandJob::Close() {
  int status = ClosePipeAndWait();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw PlatformError(ErrorCode::DeviceFault,
                        "printer command " + command_ + " " + DescribeStatus(status));
  }
}

int PrinterCommandJob::ClosePipeAndWait() {
  if (pipe_ >= 0) ::close(std::exchange(pipe_, -1));
  int status = 0;
  if (child_ > 0) {
    // Fails with ECHILD only when the program has SIGCHLD ignored, which reaps the command
    // itself; its status is then unknown and taken as success.
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
  }
  return status;
}

}  // namespace duebook
