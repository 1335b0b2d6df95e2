#pragma once

#include <istream>
#include <ostream>

namespace duebook {

// The process's standard input, output and error as C++ streams, each made at its first use
// and passing straight through to C's stdin, stdout and stderr as the synchronised std::cin,
// std::cout and std::cerr do; input and error are tied to output and error is unbuffered, as
// theirs are.
// The binary uses these instead of <iostream>, whose every includer sets up all eight
// standard streams and the classic locale at each start (with GCC 12's library), the starts of
// the programs too, which never write to them.
std::istream& StandardInput();
std::ostream& StandardOutput();
std::ostream& StandardError();

}  // namespace duebook
