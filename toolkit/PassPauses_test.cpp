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

// The pauses of one pass of records, as the headless pause log gives them, in an operation
// over those records.
std::vector<std::string> PausesOfAPass(Program program, long records) {
  HeadlessPlatform machine;
  Console console(machine.platform, ProgramSettingsFor(program));
  OperationPauses operation(console, records);
  PassPauses pauses(operation);
  for (long n = 0; n < records; ++n) pauses.AfterRecord();
  return machine.events.Events();
}

long CountsOf(const std::vector<std::string>& pauses) {
  return std::accumulate(pauses.begin(), pauses.end(), 0L, [](long sum, const std::string& p) {
    return sum + std::stol(p.substr(p.find(' ') + 1));
  });
}

// A short pass pauses after every record as it always did, within its budget of about 2
// seconds; the pass of a long operation pauses once, after its first record. The cases of
// 10,000 records paused six and three times before the budget of a whole operation.
TEST(PassPausesTest, ShortPassesPauseInFullAndLongOnesPauseOnce) {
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
      {Program::kCheckRun, OperationPauses::kFewRecords, sixShort},
      {Program::kCheckRun, OperationPauses::kFewRecords + 1, {"pause 1000"}},
      {Program::kCheckRun, 10'000, {"pause 1000"}},
      {Program::kVendFile, 10'000, {"pause 2000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.program)) + ", " + std::to_string(c.records) + " records");
    const std::vector<std::string> pauses = PausesOfAPass(c.program, c.records);
    EXPECT_EQ(pauses, c.pauses);
    EXPECT_LE(CountsOf(pauses), PassPauses::kBudgetCounts);
  }
}

TEST(PassPausesTest, EachPassOfAShortOperationHasABudgetOfItsOwn) {
  HeadlessPlatform machine;
  Console console(machine.platform, ProgramSettingsFor(Program::kCheckRun));
  OperationPauses operation(console, OperationPauses::kFewRecords);
  for (int pass = 0; pass < 2; ++pass) {
    PassPauses pauses(operation, 3000);
    for (long n = 0; n < OperationPauses::kFewRecords; ++n) pauses.AfterRecord();
    EXPECT_EQ(pauses.Paused(), 6000);
  }
  operation.Pause();
  EXPECT_EQ(operation.Paused(), 13'000);
  EXPECT_EQ(machine.events.Events(),
            (std::vector<std::string>{"pause 3000", "pause 3000", "pause 3000", "pause 3000",
                                      "pause 1000"}));
}

// A long operation's passes and single pauses share one budget of about a second: each pass
// has its pause after its first record while the budget lasts, a pause is cut to what is left,
// and once it is spent nothing pauses, whatever a pass or a single pause would take.
TEST(PassPausesTest, ALongOperationPausesAboutASecondInAll) {
  HeadlessPlatform machine;
  Console console(machine.platform, ProgramSettingsFor(Program::kCheckRun));
  OperationPauses operation(console, 1'000'000);
  ASSERT_TRUE(operation.IsLong());
  for (int pass = 0; pass < 2; ++pass) {
    PassPauses pauses(operation);
    EXPECT_TRUE(pauses.WillPause());
    for (int n = 0; n < 1000; ++n) pauses.AfterRecord();
    EXPECT_FALSE(pauses.WillPause());
    operation.Pause();
  }
  PassPauses spent(operation);
  EXPECT_FALSE(spent.WillPause());
  spent.AfterRecord();
  operation.Pause(3500);

  EXPECT_EQ(machine.events.Events(),
            (std::vector<std::string>{"pause 1000", "pause 1000", "pause 1000", "pause 333"}));
  EXPECT_EQ(operation.Paused(), OperationPauses::kLongBudgetCounts);
  EXPECT_EQ(spent.Paused(), 0);
}

// Up to a few records an operation pauses in full, as it always has; one record more and its
// pauses come out of the budget.
TEST(PassPausesTest, AnOperationIsLongBeyondAFewRecords) {
  struct Case {
    long records;
    bool isLong;
    long paused;
  };
  const Case cases[] = {
      {0, false, 5000},
      {1, false, 5000},
      {OperationPauses::kFewRecords, false, 5000},
      {OperationPauses::kFewRecords + 1, true, OperationPauses::kLongBudgetCounts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.records) + " records");
    HeadlessPlatform machine;
    Console console(machine.platform, ProgramSettingsFor(Program::kCheckRun));
    OperationPauses operation(console, c.records);
    EXPECT_EQ(operation.IsLong(), c.isLong);
    for (int n = 0; n < 5; ++n) operation.Pause();
    EXPECT_EQ(operation.Paused(), c.paused);
    EXPECT_EQ(CountsOf(machine.events.Events()), c.paused);
  }
}

}  // namespace
}  // namespace duebook
