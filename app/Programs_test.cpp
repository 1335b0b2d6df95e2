#include "app/Programs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "toolkit/Program.h"

namespace duebook {
namespace {

std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const ProgramName& each : kProgramNames) names.emplace_back(each.name);
  return names;
}

// The links made beside the binary are the program table's names: a program added to the
// table without its link, or a link left for a program gone, shows here.
TEST(ProgramsTest, TheBuildLinksEveryNameOfTheProgramTable) {
  std::istringstream links(DUEBOOK_PROGRAM_LINKS);
  std::vector<std::string> linked;
  for (std::string name; links >> name;) linked.push_back(name);
  EXPECT_EQ(linked, TableNames());
}

TEST(ProgramsTest, EveryProgramIsRegisteredUnderItsName) {
  ProgramRegistry registry;
  RegisterPrograms(registry);
  for (const ProgramName& each : kProgramNames) {
    EXPECT_NE(registry.Find(std::string(each.name)), nullptr) << each.name;
  }
}

TEST(ProgramsTest, ANameReadsBackAsItsProgramAndNoOtherTextIsOne) {
  for (const ProgramName& each : kProgramNames) {
    EXPECT_EQ(ProgramNamed(each.name), each.program) << each.name;
    EXPECT_EQ(NameOf(each.program), each.name);
  }
  for (const char* other : {"", "duebook", "export", "MAINMENU", "guide", "mainmenu "}) {
    EXPECT_EQ(ProgramNamed(other), std::nullopt) << '"' << other << '"';
  }
}

}  // namespace
}  // namespace duebook
