#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace duebook {

// The nine programs of the system.
enum class Program {
  kMainMenu,
  kPayList,
  kHistFile,
  kVendFile,
  kCheckRun,
  kPayEdit,
  kPayAdd,
  kGuide1,
  kGuide2,
};

// A program and the name it is started by and linked as.
struct ProgramName {
  Program program;
  std::string_view name;
};

// Every program, in the order of its enumerator: the order in which the system lists them.
inline constexpr ProgramName kProgramNames[] = {
    {Program::kMainMenu, "mainmenu"}, {Program::kPayList, "paylist"},
    {Program::kHistFile, "histfile"}, {Program::kVendFile, "vendfile"},
    {Program::kCheckRun, "checkrun"}, {Program::kPayEdit, "payedit"},
    {Program::kPayAdd, "payadd"},     {Program::kGuide1, "guide1"},
    {Program::kGuide2, "guide2"},
};

// True when a table of programs (entries with a field program) holds each program once, at
// the place of its enumerator, so that it can be indexed by the program.
template <class Entry, std::size_t N>
constexpr bool ListsEveryProgram(const Entry (&table)[N]) {
  if (N != std::size(kProgramNames)) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].program != static_cast<Program>(i)) return false;
  }
  return true;
}
static_assert(ListsEveryProgram(kProgramNames));

constexpr std::size_t IndexOf(Program program) {
  return static_cast<std::size_t>(program);
}

constexpr std::string_view NameOf(Program program) {
  return kProgramNames[IndexOf(program)].name;
}

// The program of that name, if it is one of the system's.
constexpr std::optional<Program> ProgramNamed(std::string_view name) {
  for (const ProgramName& each : kProgramNames) {
    if (each.name == name) return each.program;
  }
  return std::nullopt;
}

}  // namespace duebook
