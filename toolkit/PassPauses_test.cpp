#include "toolkit/PassPauses.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "toolkit/Console.h"
#include "toolkit/ProgramSettings.h"

namespace duebook {
namespace {

// The pauses of one pass of records, as the headless pause log gives them.
std::vector<std::string> PausesOfAPass(Program program, long records) {
  HeadlessPlatform machine;
  Console console(machine.platform, ProgramSettingsFor(program));
  PassPauses pauses(console);
  for (long n = 0; n < records; ++n) pauses.AfterRecord();
  return machine.events.Events();
}

long CountsOf(const std::vector<std::string>& pauses) {
  return std::accumulate(pauses.begin(), pauses.end(), 0L, [](long sum, const std::string& p) {
    return sum + std::stol(p.substr(p.find(' ') + 1));
  });
}

// A short pass pauses after every record as it always did; a long one stops pausing once the
// budget of about 2 seconds is spent, each pause taken whole.
TEST(PassPausesTest, ShortPassesPauseInFullAndLongOnesKeepToTheBudget) {
  struct Case {
    Program program;
    long records;
    std::vector<std::string> pauses;
  };
  const std::vector<std::string> sixShort(6, "pause 1000");
  const Case cases[] = {
      {Program::kCheckRun, 0, {}},
      {Program::kCheckRun, 3, {"pause 1000", "pause 1000", "pause 1000"}},
      {Program::kVendFile, 3, {"pause 2000", "pause 2000", "pause 2000"}},
      {Program::kCheckRun, 6, sixShort},
      {Program::kCheckRun, 7, sixShort},
      {Program::kCheckRun, 10'000, sixShort},
      {Program::kVendFile, 10'000, {"pause 2000", "pause 2000", "pause 2000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.program)) + ", " + std::to_string(c.records) + " records");
    const std::vector<std::string> pauses = PausesOfAPass(c.program, c.records);
    EXPECT_EQ(pauses, c.pauses);
    EXPECT_LE(CountsOf(pauses), PassPauses::kBudgetCounts);
  }
}

TEST(PassPausesTest, EachPassHasABudgetOfItsOwn) {
  HeadlessPlatform machine;
  Console console(machine.platform, ProgramSettingsFor(Program::kCheckRun));
  for (int pass = 0; pass < 2; ++pass) {
    PassPauses pauses(console, 3000);
    for (int n = 0; n < 100; ++n) pauses.AfterRecord();
    EXPECT_EQ(pauses.Paused(), 6000);
  }
  EXPECT_EQ(machine.events.Events(), std::vector<std::string>(4, "pause 3000"));
}

}  // namespace
}  // namespace duebook
