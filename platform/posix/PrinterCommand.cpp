#include "platform/posix/PrinterCommand.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/PlatformError.h"
#include "platform/process/ChildProcess.h"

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

}  // namespace

PrinterCommand::PrinterCommand(std::string command) : command_(std::move(command)) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        "printer command " + command_ + ": " + std::strerror(errno));
  }
  int error = SpawnQuietly({"/bin/sh", "-c", command_}, ends[0], child_);
  ::close(ends[0]);
  if (error != 0) {
    ::close(ends[1]);
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        "printer command " + command_ + ": " + std::strerror(error));
  }
  pipe_ = ends[1];
}

PrinterCommand::~PrinterCommand() {
  ClosePipeAndWait();
}

void PrinterCommand::WriteWhole(std::string_view bytes) {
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

void PrinterCommand::Close() {
  int status = ClosePipeAndWait();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw PlatformError(ErrorCode::DeviceFault,
                        "printer command " + command_ + " " + DescribeWaitStatus(status));
  }
}

int PrinterCommand::ClosePipeAndWait() {
  if (pipe_ >= 0) ::close(std::exchange(pipe_, -1));
  if (child_ <= 0) return 0;
  return WaitForChild(std::exchange(child_, -1));
}

}  // namespace duebook
