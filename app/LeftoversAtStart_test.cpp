#include <gtest/gtest.h>

#include <string>

#include "app/Programs.h"
#include "platform/headless/HeadlessPlatform.h"

namespace duebook {
namespace {

// Every program, started directly, first removes the 0-byte files that a kill during ERASE
// Datafiles leaves, and keeps the data files and anyone else's files.
TEST(LeftoversAtStartTest, EveryProgramRemovesTheCopiesCutShortAtItsStart) {
  for (const ProgramName& each : kProgramNames) {
    const std::string program(each.name);
    SCOPED_TRACE(program);
    HeadlessPlatform machine;
    RegisterPrograms(machine.registry);
    for (const char* name : {"PAY.DAT.copying", "VEND.DAT.copying", "CHECKHST.DAT.copying"}) {
      machine.directory.WriteFile(name, "");
    }
    machine.directory.WriteFile("VEND.DAT", std::string(180, 'v'));
    machine.directory.WriteFile("LETTER.TXT.copying", "mine");
    EXPECT_FALSE(machine.RunScript(program));  // to its first key wait

    for (const char* name : {"PAY.DAT.copying", "VEND.DAT.copying", "CHECKHST.DAT.copying"}) {
      EXPECT_FALSE(machine.directory.Exists(name)) << name;
    }
    EXPECT_EQ(machine.directory.ReadFile("VEND.DAT"), std::string(180, 'v'));
    EXPECT_EQ(machine.directory.ReadFile("LETTER.TXT.copying"), "mine");
  }
}

}  // namespace
}  // namespace duebook
