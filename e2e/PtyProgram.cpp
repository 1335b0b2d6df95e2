/*
 * Runs a program on a pseudo-terminal and shows its output on an emulated screen. Output moves
 * only in Pump, which the waits call between their checks, so the screen stands still until a test
 * waits for something. Ended reaps the process once and keeps its status for the waits and the
 * destructor.
 */
#include "e2e/PtyProgram.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/ProgramEnvironment.h"
#include "platform/Cp437.h"

namespace duebook {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

std::string GlyphText(std::uint8_t byte) {
  std::string text;
  AppendUtf8(text, Cp437ToUnicode(byte));
  return text;
}

pid_t StartOnTerminal(const PseudoTerminal& pty, const std::string& binary,
                      std::vector<std::string> words, std::vector<std::string> environment,
                      const std::string& directory) {
  // The vectors are this function's own copies, turned into pointers before the fork, so the child
  // allocates nothing and only makes system calls.
  std::vector<char*> envp = NullEndedPointers(environment);
  std::vector<char*> argv = NullEndedPointers(words);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // The pseudo-terminal becomes the program's controlling terminal, as a login's would.
    setsid();
    // TIOCSCTTY works only for a session leader without a controlling terminal, hence setsid
    // first.
    ioctl(pty.Slave(), TIOCSCTTY, 0);
    for (int fd = 0; fd <= 2; ++fd) dup2(pty.Slave(), fd);
    // _exit rather than exit: the child must not run the test process's exit handlers or flush its
    // copied buffers.
    if (chdir(directory.c_str()) != 0) _exit(126);
    execve(binary.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  return child;
}

PtyProgram::PtyProgram(const std::string& program, const std::string& directory,
                       const std::vector<std::string>& arguments,
                       const std::vector<std::string>& settings) {
  // Taken before the program starts, as the state WaitForSettingsRestored compares with.
  before_ = pty_.Settings();
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // A name without a slash is looked up in the build; words still starts with program as given,
  // which becomes argv[0].
  const std::string binary = program.find('/') == std::string::npos ? BuiltProgram(program) : program;
  process_ = StartOnTerminal(pty_, binary, std::move(words),
                             ProgramEnvironment(settings), directory);
}

PtyProgram::~PtyProgram() {
  // Once reaped, the process id may belong to another process, so it must not be signalled.
  if (!ended_) {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }
}

void PtyProgram::Pump(std::chrono::milliseconds wait) {
  screen_.Feed(pty_.Read(wait));
}

bool PtyProgram::Ended() {
  // WNOHANG returns 0 while the program runs; after the reaping, ended_ keeps waitpid from being
  // called again for a child that is gone.
  if (!ended_ && waitpid(process_, &status_, WNOHANG) == process_) ended_ = true;
  return ended_;
}

void PtyProgram::Type(std::string_view text) {
  pty_.Type(text);
}

void PtyProgram::Press(VTermKey key) {
  pty_.Type(screen_.KeyBytes(key));
}

void PtyProgram::Signal(int signalNumber) {
  kill(process_, signalNumber);
}

::testing::AssertionResult PtyProgram::WaitUntil(const Condition& condition,
                                                 const std::string& what,
                                                 std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  for (;;) {
    // Checked before the deadline, so even a patience of zero gets one look at the screen.
    if (condition(screen_)) return ::testing::AssertionSuccess();
    if (Clock::now() >= deadline) break;
    if (Ended()) {
      // The last output may still be waiting in the terminal: one more read before giving up.
      Pump(std::chrono::milliseconds(50));
      if (condition(screen_)) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << "the program ended (wait status " << status_
                                           << ") before showing " << what << Dump();
    }
    Pump(std::chrono::milliseconds(20));
  }
  return ::testing::AssertionFailure() << "timed out waiting for " << what << Dump();
}

::testing::AssertionResult PtyProgram::WaitForText(int row, int column, std::string_view utf8,
                                                   std::chrono::milliseconds patience) {
  // Counts cells, not bytes: code page 437 has one byte per cell, while a box character takes
  // three in UTF-8.
  const int length = static_cast<int>(Utf8ToCp437(utf8).size());
  return WaitUntil(
      [&](const EmulatedScreen& screen) { return screen.TextAt(row, column, length) == utf8; },
      "\"" + std::string(utf8) + "\" at row " + std::to_string(row) + ", column " +
          std::to_string(column),
      patience);
}

::testing::AssertionResult PtyProgram::WaitForExit(int& status,
                                                   std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  while (!Ended()) {
    if (Clock::now() >= deadline) {
      return ::testing::AssertionFailure() << "the program did not end" << Dump();
    }
    Pump(std::chrono::milliseconds(20));
  }
  status = status_;
  // Takes in output that the program wrote shortly before it ended.
  Pump(std::chrono::milliseconds(50));
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PtyProgram::WaitForSettingsRestored(std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  while (!SameSettings(pty_.Settings(), before_)) {
    if (Clock::now() >= deadline) {
      return ::testing::AssertionFailure()
             << "terminal settings not restored:\n  now:    " << DescribeSettings(pty_.Settings())
             << "\n  before: " << DescribeSettings(before_);
    }
    Pump(std::chrono::milliseconds(20));
  }
  // What the guardian sends comes right after the settings.
  Pump(std::chrono::milliseconds(100));
  return ::testing::AssertionSuccess();
}

}  // namespace duebook
