#include "platform/terminal/TerminalGuardian.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/terminal/testing/PseudoTerminal.h"

namespace duebook {
namespace {

using namespace std::chrono_literals;

// A program on the pseudo-terminal that starts a guardian, puts the terminal in raw mode
// and then ends as ending tells it.
enum class Ending { kClean, kKilled };

pid_t RunProgram(PseudoTerminal& pty, Ending ending) {
  const pid_t child = fork();
  if (child != 0) return child;
  {
    TerminalGuardian guardian(pty.Slave(), pty.Slave());
    if (!guardian.Active()) _exit(2);
    termios original{};
    tcgetattr(pty.Slave(), &original);
    termios raw = original;
    cfmakeraw(&raw);
    tcsetattr(pty.Slave(), TCSANOW, &raw);
    if (ending == Ending::kKilled) {
      // Ctrl-C, a hang-up or a kill of the job must not take the guardian away first.
      for (int signalNumber : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP}) {
        kill(guardian.ProcessId(), signalNumber);
      }
      std::this_thread::sleep_for(50ms);
      raise(SIGKILL);
    }
    tcsetattr(pty.Slave(), TCSANOW, &original);
  }
  _exit(0);
}

int WaitFor(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(TerminalGuardianTest, RestoresTheTerminalAfterTheProgramIsKilled) {
  PseudoTerminal pty;
  const termios before = pty.Settings();
  const int status = WaitFor(RunProgram(pty, Ending::kKilled));
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  std::string sent;
  for (int i = 0; i < 100 && sent.find(TerminalGuardian::kResetSequence) == std::string::npos;
       ++i) {
    sent += pty.Read(20ms);
  }
  EXPECT_NE(sent.find(TerminalGuardian::kResetSequence), std::string::npos)
      << "the guardian did not reset the screen";
  EXPECT_TRUE(SameSettings(pty.Settings(), before))
      << DescribeSettings(pty.Settings()) << "\nbefore: " << DescribeSettings(before);
}

TEST(TerminalGuardianTest, StaysQuietAfterACleanEnd) {
  PseudoTerminal pty;
  const termios before = pty.Settings();
  const int status = WaitFor(RunProgram(pty, Ending::kClean));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // The guardian has been reaped by now, so anything it sent is already there.
  EXPECT_EQ(pty.Read(100ms), "");
  EXPECT_TRUE(SameSettings(pty.Settings(), before));
}

TEST(TerminalGuardianTest, DoesNothingWithoutATerminal) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  {
    TerminalGuardian guardian(ends[0], ends[1]);
    EXPECT_FALSE(guardian.Active());
  }
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace duebook
