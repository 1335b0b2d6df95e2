#include "app/ShellCommands.h"

#include <algorithm>
#include <iterator>

namespace duebook {

const ShellCommand* FindShellCommand(std::string_view name) {
  const auto found = std::find_if(std::begin(kShellCommands), std::end(kShellCommands),
                                  [name](const ShellCommand& command) { return command.name == name; });
  return found == std::end(kShellCommands) ? nullptr : found;
}

}  // namespace duebook
