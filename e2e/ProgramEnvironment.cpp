/*
 * Builds the environment, path and argument pointers with which the tests start a program.
 * Inherited variables are filtered first and the fixed and given ones appended after, so that a
 * result does not depend on the user's terminal or locale.
 */
#include "e2e/ProgramEnvironment.h"

#include <string_view>

extern char** environ;

namespace duebook {
namespace {

std::string_view NameOf(std::string_view variable) {
  // Without an equals sign find gives npos, and the whole text is the name.
  return variable.substr(0, variable.find('='));
}

bool IsSetBy(std::string_view variable, const std::vector<std::string>& settings) {
  for (const std::string& setting : settings) {
    if (NameOf(setting) == NameOf(variable)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ProgramEnvironment(const std::vector<std::string>& settings) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    const std::string_view name = NameOf(variable);
    if (name == "TERM" || name == "LANG" || name.starts_with("LC_") || name == "LINES" ||
        name == "COLUMNS" || name.starts_with("DUEBOOK_") || IsSetBy(variable, settings)) {
      continue;
    }
    variables.emplace_back(variable);
  }
  // Unlike the locale, the terminal type gives way to a setting: TERM=vt100 leaves this default
  // out.
  if (!IsSetBy("TERM", settings)) variables.emplace_back("TERM=xterm-256color");
  variables.emplace_back("LC_ALL=C.UTF-8");
  variables.insert(variables.end(), settings.begin(), settings.end());
  return variables;
}

std::string BuiltProgram(const std::string& name) {
  return std::string(DUEBOOK_BINARY_DIR) + "/" + name;
}

// Takes a modifiable vector because execve wants char*, not const char*.
std::vector<char*> NullEndedPointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace duebook
