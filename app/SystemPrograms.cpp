#include "app/SystemPrograms.h"

#include <algorithm>
#include <iterator>

#include "toolkit/ProgramSettings.h"

namespace duebook {
namespace {

// The help names the programs the system registers, no more and no fewer.
constexpr bool SameNamesAsTheSystem() {
  if (std::size(kSystemPrograms) != std::size(kProgramNames)) return false;
  for (std::size_t i = 0; i < std::size(kProgramNames); ++i) {
    if (kSystemPrograms[i].name != kProgramNames[i]) return false;
  }
  return true;
}
static_assert(SameNamesAsTheSystem());

}  // namespace

const SystemProgram* FindSystemProgram(std::string_view name) {
  const auto found = std::find_if(std::begin(kSystemPrograms), std::end(kSystemPrograms),
                                  [name](const SystemProgram& program) { return program.name == name; });
  return found == std::end(kSystemPrograms) ? nullptr : found;
}

}  // namespace duebook
