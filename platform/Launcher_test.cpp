/*
 * Runs small programs through the headless machine and reads back two records: the test's own log
 * and the launcher's list of started programs. A HeldResource inside a program writes to the log
 * from its destructor, so the order of entries shows whether one program was unwound before the
 * next began. Programs are registered before Run, which is over once one of them ends the system,
 * returns or lets an error out.
 */
#include "platform/Launcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/Failures.h"
#include "platform/headless/HeadlessPlatform.h"

namespace duebook {
namespace {

using Names = std::vector<std::string>;

// Notes in a log when the program that holds it is unwound.
struct HeldResource {
  Names& log;
  std::string name;
  ~HeldResource() { log.push_back("released by " + name); }
};

class LauncherTest : public ::testing::Test {
 protected:
  HeadlessPlatform machine;
  Names log;
};

TEST_F(LauncherTest, StartProgramUnwindsTheRunningProgramBeforeTheNextOneRuns) {
  machine.registry.Add("mainmenu", [this](Platform& platform) {
    HeldResource files{log, "mainmenu"};
    platform.programs.StartProgram("paylist");
  });
  // The count lives outside the program, since each start calls it afresh from its first step: run
  // 1 restarts it, run 2 ends the system.
  int paylistRuns = 0;
  machine.registry.Add("paylist", [this, &paylistRuns](Platform& platform) {
    log.push_back("paylist runs");
    HeldResource files{log, "paylist"};
    if (++paylistRuns == 1) platform.programs.StartProgram("paylist");  // restarts itself
    platform.programs.EndSystem();
  });
  machine.Run("mainmenu");
  EXPECT_EQ(log, (Names{"released by mainmenu", "paylist runs", "released by paylist",
                        "paylist runs", "released by paylist"}));
  EXPECT_EQ(machine.launcher.StartedPrograms(), (Names{"mainmenu", "paylist", "paylist"}));
}

TEST_F(LauncherTest, StartingAnUnknownProgramFailsInsideTheRunningProgram) {
  machine.registry.Add("mainmenu", [this](Platform& platform) {
    try {
      platform.programs.StartProgram("nosuch");
    } catch (const PlatformError& error) {
      log.push_back("trapped " + std::to_string(error.number()));
    }
    platform.programs.EndSystem();
  });
  machine.Run("mainmenu");
  EXPECT_EQ(log, (Names{"trapped 53"}));
  // The name is looked up before the transfer is thrown, so nosuch is never listed and mainmenu
  // goes on in its own catch block.
  EXPECT_EQ(machine.launcher.StartedPrograms(), (Names{"mainmenu"}));
}

TEST_F(LauncherTest, EndSystemOrReturningEndsTheRun) {
  machine.registry.Add("guide2", [this](Platform& platform) {
    HeldResource files{log, "guide2"};
    platform.programs.EndSystem();
    log.push_back("not reached");
  });
  machine.registry.Add("quiet", [this](Platform&) { log.push_back("quiet returns"); });
  machine.Run("guide2");
  machine.Run("quiet");
  EXPECT_EQ(log, (Names{"released by guide2", "quiet returns"}));
  // The list grows across both Run calls; nothing clears it between them.
  EXPECT_EQ(machine.launcher.StartedPrograms(), (Names{"guide2", "quiet"}));
}

TEST_F(LauncherTest, FailuresOutsideAnyTrapLeaveRun) {
  machine.registry.Add("failing",
                       [](Platform&) { throw PlatformError(ErrorCode::DiskFull, "untrapped"); });
  // Run catches only the transfer between programs, so a PlatformError passes through it to the
  // caller.
  EXPECT_EQ(FailureOf([&] { machine.Run("failing"); }), ErrorCode::DiskFull);
  EXPECT_EQ(FailureOf([&] { machine.Run("unregistered"); }), ErrorCode::FileNotFound);
}

}  // namespace
}  // namespace duebook
