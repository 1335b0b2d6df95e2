#pragma once

// Outside commands as anchors (`sort`, `cat`, `texttopdf`): a command run as a user's shell runs
// it, its input and output redirected to files, timed from its start to its exit.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"

extern char** environ;

namespace duebook {

// Where an anchor command reads and writes, and what it finds in its environment beyond the
// benchmark's own.
struct AnchorRedirection {
  std::string input = "/dev/null";
  std::string output = "/dev/null";
  std::vector<std::string> extraEnvironment;  // "NAME=value"
};

// Runs arguments (arguments[0] a path) to its exit and returns the seconds it took. A command
// that cannot start or fails stops the benchmark run: a figure beside a failed anchor would
// mean nothing.
inline double TimeAnchorCommand(const std::vector<std::string>& arguments,
                                const AnchorRedirection& redirection = {}) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment(redirection.extraEnvironment);
  std::vector<char*> envp;
  for (char** name = environ; *name != nullptr; ++name) envp.push_back(*name);
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, redirection.input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, redirection.output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const Stopwatch running;
  pid_t child = 0;
  const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (started != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "anchor command %s failed\n", argv[0]);
    std::exit(1);
  }
  return running.Seconds();
}

// The anchor of a run that makes a copy of a file durable, as the user types it:
// `cp FROM TO && sync TO`, two commands timed together.
inline double TimeCopyAndSync(const std::string& from, const std::string& to) {
  return TimeAnchorCommand({"/bin/cp", from, to}) + TimeAnchorCommand({"/bin/sync", to});
}

// The anchor of a run that writes a file the size of one it printed, as the user types it:
// `dd if=FROM of=TO` with dd's own block size, then `sync TO`. dd's closing figures are not
// asked for.
inline double TimeDdAndSync(const std::string& from, const std::string& to) {
  return TimeAnchorCommand({"/bin/dd", "if=" + from, "of=" + to, "status=none"}) +
         TimeAnchorCommand({"/bin/sync", to});
}

}  // namespace duebook
