/*
 * Types keys into a headless keyboard and asks StopRequested, as a run would between two records.
 */
#include "toolkit/RunStop.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "platform/headless/HeadlessPlatform.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

class RunStopTest : public ::testing::Test {
 protected:
  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kCheckRun)};
};

TEST_F(RunStopTest, OnlyEscapeAndQStopARun) {
  struct Case {
    Key typed;
    bool stops;
  };
  // Extended('Q') shares its letter with Q but is another key, so it must not stop the run.
  for (const Case& c : {Case{keys::Escape, true}, Case{"q", true}, Case{"Q", true},
                        Case{keys::Enter, false}, Case{"x", false}, Case{" ", false},
                        Case{keys::Extended('Q'), false}, Case{keys::Up, false}}) {
    machine.keyboard.TypeAhead(c.typed);
    EXPECT_EQ(StopRequested(console), c.stops) << "typed " << c.typed;
    EXPECT_EQ(machine.keyboard.Remaining(), 0u) << "a key typed during a run is taken";
  }
  EXPECT_FALSE(StopRequested(console)) << "nothing typed";
}

TEST_F(RunStopTest, KeysForTheNextQuestionAreNotTaken) {
  // Type, unlike TypeAhead, queues a key for a later question, so the run must leave it in place.
  machine.keyboard.Type("q");
  EXPECT_FALSE(StopRequested(console));
  EXPECT_EQ(machine.keyboard.Remaining(), 1u);
}

TEST_F(RunStopTest, AnEndRequestIsRaisedEvenWithAStopKeyPending) {
  // Escape alone would make the call return true; with the end request also pending, the exception
  // must come instead.
  machine.keyboard.TypeAhead(keys::Escape);
  machine.keyboard.RequestEnd(SIGHUP);
  // Caught by hand so that the signal number it carries can be compared.
  try {
    StopRequested(console);
    ADD_FAILURE() << "the end request was not raised";
  } catch (const SystemEndRequested& end) {
    EXPECT_EQ(end.signalNumber, SIGHUP);
  }
}

}  // namespace
}  // namespace duebook
