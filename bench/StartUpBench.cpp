// The real binary started as a user starts it, in a pseudo-terminal, from its start to the
// main menu's first screen drawn, beside /bin/true started in a pseudo-terminal the same way
// and timed to its exit.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "e2e/ProgramEnvironment.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"
#include "platform/terminal/testing/EmulatedScreen.h"
#include "platform/terminal/testing/PseudoTerminal.h"

namespace duebook {
namespace {

// Starts a pair, each figure the sum of this many starts.
const int kStartsPerPair = BenchSize(20, 2);
constexpr const char* kLastMenuItem = " 9  QUIT - Exit to DOS";
constexpr int kPatienceMs = 8000;

[[noreturn]] void Stop(const std::string& why) {
  std::fprintf(stderr, "start-up benchmark: %s\n", why.c_str());
  std::exit(1);
}

// What the program side has sent so far fed to screen, waiting at most timeoutMs for the
// first byte; false when nothing came.
bool FeedOnce(const PseudoTerminal& pty, EmulatedScreen& screen, int timeoutMs) {
  pollfd output{pty.Master(), POLLIN, 0};
  if (poll(&output, 1, timeoutMs) <= 0 || (output.revents & POLLIN) == 0) return false;
  char bytes[65536];
  const ssize_t count = read(pty.Master(), bytes, sizeof bytes);
  if (count <= 0) return false;
  screen.Feed(std::string_view(bytes, static_cast<std::size_t>(count)));
  return true;
}

// One start of the main menu on folder: the seconds until its menu stands on the screen. The
// system is then ended, untimed.
double StartTheMainMenu(const std::string& folder) {
  PseudoTerminal pty;
  EmulatedScreen screen;
  const Stopwatch watch;
  const pid_t child = StartOnTerminal(pty, BuiltProgram("duebook"), {"duebook", "--data", folder},
                                      ProgramEnvironment(), folder);
  while (screen.TextAt(19, 20, 22) != kLastMenuItem) {
    if (!FeedOnce(pty, screen, kPatienceMs)) Stop("no main menu:\n" + screen.Dump());
  }
  const double seconds = watch.Seconds();
  // An end request, as a closed terminal window sends: the quit's own pauses would make the
  // benchmark take minutes.
  kill(child, SIGTERM);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) FeedOnce(pty, screen, 10);
  if (!WIFEXITED(status)) Stop("the system did not end at the end request");
  return seconds;
}

double StartTrue(const std::string& folder) {
  PseudoTerminal pty;
  const Stopwatch watch;
  const pid_t child =
      StartOnTerminal(pty, "/bin/true", {"true"}, ProgramEnvironment(), folder);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Stop("/bin/true failed");
  }
  return watch.Seconds();
}

void BM_StartUpAgainstTrue(benchmark::State& state) {
  TempDir folder;
  // The first start makes the data files; the ones timed find them, as a user's starts do.
  StartTheMainMenu(folder.Path());
  RatioToAnchor ratio;
  for (auto _ : state) {
    double measured = 0;
    double anchor = 0;
    for (int n = 0; n < kStartsPerPair; ++n) {
      measured += StartTheMainMenu(folder.Path());
      anchor += StartTrue(folder.Path());
    }
    ratio.AddMeasured(measured / kStartsPerPair);
    ratio.AddAnchor(anchor / kStartsPerPair);
    state.SetIterationTime(measured / kStartsPerPair);
  }
  ratio.Report(state, "start", 2);
}
BENCHMARK(BM_StartUpAgainstTrue)->Apply(InterleavedPairs);

}  // namespace
}  // namespace duebook
