/*
 * Plays cues on a headless machine that logs tones and pauses as text, "tone 200 100" being 200
 * hertz for 100 ticks, and compares the log with the events expected of the program's settings.
 * The last test puts a terminal bell in place of the speaker.
 */
#include "toolkit/Cues.h"

#include <gtest/gtest.h>

#include "platform/BellSpeaker.h"
#include "platform/headless/HeadlessPlatform.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

using Events = std::vector<std::string>;

TEST(CuesTest, EachProgramPlaysItsOwnDurations) {
  struct Case {
    Program program;
    Cue cue;
    Events events;
  };
  // The same cue differs by program in pitch, length and closing pause. An empty list stands for a
  // program without that cue: the error tone of kMainMenu gives not even its pause.
  const std::vector<Case> cases = {
      {Program::kCheckRun, Cue::kErrorTone, {"tone 200 100", "tone 100 300", "pause 1000"}},
      {Program::kVendFile, Cue::kErrorTone, {"tone 200 10", "tone 100 20", "pause 2000"}},
      {Program::kPayEdit, Cue::kHighBeep, {"tone 200 5"}},
      {Program::kPayList, Cue::kHighBeep, {"tone 500 5"}},
      {Program::kPayList, Cue::kLowBeep, {"tone 100 12"}},
      {Program::kCheckRun, Cue::kLowBeep, {"tone 100 300"}},
      {Program::kHistFile,
       Cue::kRisingChime,
       {"tone 132 10", "tone 165 10", "tone 198 10", "tone 264 10"}},
      {Program::kHistFile,
       Cue::kFallingChime,
       {"tone 264 10", "tone 198 10", "tone 165 10", "tone 132 10"}},
      {Program::kPayAdd, Cue::kFallingChime, {}},
      {Program::kPayAdd, Cue::kBackUpTone, {"tone 800 5"}},
      {Program::kMainMenu, Cue::kAlertBeep, {"tone 1200 2"}},
      {Program::kVendFile, Cue::kAlertBeep, {"tone 1200 2"}},
      {Program::kMainMenu, Cue::kErrorTone, {}},
  };
  for (const Case& c : cases) {
    // A new machine for each case keeps the events of one out of the log of the next.
    HeadlessPlatform machine;
    Console console(machine.platform, ProgramSettingsFor(c.program));
    console.soundOn = true;
    PlayCue(console, c.cue);
    EXPECT_EQ(machine.events.Events(), c.events)
        << NameOf(c.program) << " cue " << static_cast<int>(c.cue);
  }
}

TEST(CuesTest, SoundOffSilencesCuesButNotTheWarningsThatAlwaysSound) {
  HeadlessPlatform machine;
  Console console(machine.platform, ProgramSettingsFor(Program::kMainMenu));
  // soundOn is left at its initial false for both consoles, and both write to the same log, so one
  // check covers them.
  PlayCue(console, Cue::kAlertBeep);
  Console checkrun(machine.platform, ProgramSettingsFor(Program::kCheckRun));
  PlayCue(checkrun, Cue::kErrorTone);
  EXPECT_TRUE(machine.events.Events().empty());
  PlayCueRegardless(console, Cue::kAlertBeep);
  EXPECT_EQ(machine.events.Events(), Events{"tone 1200 2"});
}

TEST(CuesTest, OnTheTerminalBellTheCheckProgramsErrorToneWaitsHalfASecondAtMost) {
  HeadlessPlatform machine;
  int rings = 0;
  double waited = 0;
  BellSpeaker bell([&] { ++rings; }, [&](double seconds) { waited += seconds; });
  // Only the speaker is replaced. Tones therefore reach the two callbacks above, while the cue's
  // closing pause still goes to the machine's log.
  Platform onBell{machine.screen, machine.keyboard, bell,          machine.idle,
                  machine.clock,  machine.devices,  machine.files, machine.launcher};
  Console console(onBell, ProgramSettingsFor(Program::kCheckRun));
  console.soundOn = true;
  PlayCue(console, Cue::kErrorTone);  // tones of 100 and 300 ticks: 22 seconds on a PC
  // One ring for each of the two tones, however long they are.
  EXPECT_EQ(rings, 2);
  EXPECT_LE(waited, 0.5);
  // The cue's closing pause is the screens' short pause, unchanged.
  EXPECT_EQ(machine.events.Events(), Events{"pause 1000"});
}

}  // namespace
}  // namespace duebook
