#pragma once

#include <string>
#include <vector>

namespace duebook {

// A run of the binary from a script's point of view: no terminal, standard input empty, what
// it wrote on standard output and on standard error, and how it ended.
struct PipedRun {
  int waitStatus = 0;
  std::string out;
  std::string err;

  // The exit status, or -1 when the run did not exit (a signal, or killed after the patience).
  int ExitStatus() const;
};

// Runs "duebook ARGUMENTS" in directory, with ProgramEnvironment(settings), to its end; a run
// that has not ended after a few seconds is killed.
PipedRun RunPiped(const std::vector<std::string>& arguments, const std::string& directory,
                  const std::vector<std::string>& settings = {});

}  // namespace duebook
