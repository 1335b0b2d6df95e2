#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace duebook {

// What a start of "duebook" asks for.
enum class Request { kRunProgram, kRunCommand, kShowHelp, kShowVersion };

struct CommandLine {
  Request request = Request::kRunProgram;
  // The program or command to run, or the one whose help is asked for ("" for the whole help).
  std::string name;
  std::vector<std::string> arguments;    // a command's own
  std::optional<std::string> dataFolder;  // given with --data
};

// A command line that asks for nothing the binary does; what() names the wrong word.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments that follow the binary's name. The options (--data DIR or --data=DIR,
// --help or -h, --version) may stand anywhere; the first other word names a program, a
// command or "help", and no word at all the main menu. A program takes no other word; a
// command's words are its own, the options after its name among them, checked by the command.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

}  // namespace duebook
