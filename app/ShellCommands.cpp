/*
 * Looks up entries of kShellCommands by full name or by family word; the pointers returned lead
 * into that constant table, so callers never free them.
 */
#include "app/ShellCommands.h"

#include <algorithm>
#include <iterator>

namespace duebook {

const ShellCommand* FindShellCommand(std::string_view name) {
  const auto found = std::find_if(std::begin(kShellCommands), std::end(kShellCommands),
                                  [name](const ShellCommand& command) { return command.name == name; });
  return found == std::end(kShellCommands) ? nullptr : found;
}

std::vector<const ShellCommand*> CommandsOfFamily(std::string_view family) {
  std::vector<const ShellCommand*> commands;
  for (const ShellCommand& command : kShellCommands) {
    // The size test keeps the index in range; "rep" misses "report aging" because 'o', not a
    // blank, follows.
    if (command.name.size() > family.size() && command.name.starts_with(family) &&
        command.name[family.size()] == ' ') {
      commands.push_back(&command);
    }
  }
  return commands;
}

}  // namespace duebook
