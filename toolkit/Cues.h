#pragma once

#include <vector>

namespace duebook {

class Console;
class OperationPauses;

// The sound cues of the system. Each program has its own durations (ProgramSettings).
enum class Cue {
  kErrorTone,  // two low tones, then a short pause
  kHighBeep,
  kLowBeep,
  kRisingChime,
  kFallingChime,
  kAlertBeep,   // the main menu's 1200 Hz warning
  kBackUpTone,  // the payables entry form's back-up tone
};

struct Tone {
  double hertz;
  double ticks;  // of 1/18.2 second
};

// Plays the cue when the program's sound setting is on (Console::soundOn); a cue the program
// does not have is silent. The error tone's closing pause happens only when it sounds.
void PlayCue(Console& console, Cue cue);

// PlayCue within a whole operation, whose pauses the error tone's closing pause comes from.
void PlayCue(Console& console, Cue cue, OperationPauses& pauses);

// Plays the cue whatever the sound setting: the few warnings that always sound.
void PlayCueRegardless(Console& console, Cue cue);

}  // namespace duebook
