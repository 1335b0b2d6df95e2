#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace duebook {

// Starts arguments[0] (looked up in PATH when it has no slash) with arguments as its argv and
// no shell in between, input as its standard input (/dev/null for -1) and /dev/null as its
// output, so that nothing of it reaches the screen. The child gets an empty signal mask and
// default handling of the signals a terminal program tends to block or ignore, whatever this
// process set up. Returns 0 or an errno value.
int SpawnQuietly(const std::vector<std::string>& arguments, int input, pid_t& child);

// Waits for child through interruptions and returns its wait status. Fails with ECHILD only
// when the program has SIGCHLD ignored, which reaps the child itself; its status is then
// unknown and taken as success (0).
int WaitForChild(pid_t child);

// "exited with status 3", "was ended by signal 9".
std::string DescribeWaitStatus(int status);

}  // namespace duebook
