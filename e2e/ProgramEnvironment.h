#pragma once

#include <string>
#include <vector>

namespace duebook {

// The environment of a program that a test starts: the test's own, with the terminal type and
// the locale fixed and none of the user's DUEBOOK_ settings, then the settings given
// ("NAME=value"), each in place of any of that name.
std::vector<std::string> ProgramEnvironment(const std::vector<std::string>& settings = {});

// The binary of the build, or one of its links: "duebook", "mainmenu", ...
std::string BuiltProgram(const std::string& name);

// Pointers into strings, ended by nullptr, as execve takes its argv and envp; valid while
// the strings are.
std::vector<char*> NullEndedPointers(std::vector<std::string>& strings);

}  // namespace duebook
