/*
 * Forks the duebook binary with its output on two pipes, collects both until they close, and reaps
 * the child. Reading comes before waiting, since a child blocked on a full pipe would never exit.
 */
#include "e2e/PipedRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "e2e/ProgramEnvironment.h"

namespace duebook {
namespace {

constexpr std::chrono::seconds kRunPatience{8};

// Reads both pipes until the program has closed them or the deadline has passed; false then.
bool ReadUntilClosed(int outPipe, int errPipe, std::string& out, std::string& err) {
  const auto deadline = std::chrono::steady_clock::now() + kRunPatience;
  pollfd pipes[] = {{outPipe, POLLIN, 0}, {errPipe, POLLIN, 0}};
  std::string* texts[] = {&out, &err};
  int openPipes = 2;
  while (openPipes > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // poll watches both pipes at once, so neither fills up unread while the other is awaited; the
    // time left shrinks towards one deadline for the whole run.
    if (left.count() <= 0 || poll(pipes, 2, static_cast<int>(left.count())) <= 0) return false;
    for (int i = 0; i < 2; ++i) {
      if (pipes[i].fd < 0 || pipes[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(pipes[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        // End of file or an error: poll ignores a negative descriptor, and the loop ends when both
        // are closed.
        pipes[i].fd = -1;
        --openPipes;
      }
    }
  }
  return true;
}

}  // namespace

int PipedRun::ExitStatus() const {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

PipedRun RunPiped(const std::vector<std::string>& arguments, const std::string& directory,
                  const std::vector<std::string>& settings) {
  const std::string binary = BuiltProgram("duebook");
  std::vector<std::string> environment = ProgramEnvironment(settings);
  std::vector<char*> envp = NullEndedPointers(environment);
  std::vector<std::string> words{"duebook"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = NullEndedPointers(words);

  int outPipe[2];
  int errPipe[2];
  // Close-on-exec keeps the original ends out of the program; the dup2 copies at 1 and 2 do not
  // carry the flag.
  if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // A session of its own: no controlling terminal, as under cron or a pipeline.
    setsid();
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    if (chdir(directory.c_str()) != 0) _exit(126);
    execve(binary.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // While the parent held a write end, read would never report the end of the output.
  close(outPipe[1]);
  close(errPipe[1]);
  PipedRun run;
  if (!ReadUntilClosed(outPipe[0], errPipe[0], run.out, run.err)) kill(child, SIGKILL);
  close(outPipe[0]);
  close(errPipe[0]);
  // Reaps the child after a kill too; the status then tells of the signal and ExitStatus gives -1.
  waitpid(child, &run.waitStatus, 0);
  return run;
}

}  // namespace duebook
