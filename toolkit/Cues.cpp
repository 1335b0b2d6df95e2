#include "toolkit/Cues.h"

#include "toolkit/Console.h"
#include "toolkit/PassPauses.h"
#include "toolkit/Prompts.h"

namespace duebook {

namespace {

// Sounds the cue's tones; true when the cue then closes with the short pause.
bool SoundTones(Console& console, Cue cue) {
  const std::vector<Tone>& tones = console.settings().TonesOf(cue);
  for (const Tone& tone : tones) console.platform().speaker.Tone(tone.hertz, tone.ticks);
  return cue == Cue::kErrorTone && !tones.empty();
}

}  // namespace

void PlayCueRegardless(Console& console, Cue cue) {
  if (SoundTones(console, cue)) ShortPause(console);
}

void PlayCue(Console& console, Cue cue) {
  if (console.soundOn) PlayCueRegardless(console, cue);
}

void PlayCue(Console& console, Cue cue, OperationPauses& pauses) {
  if (console.soundOn && SoundTones(console, cue)) pauses.Pause();
}

}  // namespace duebook
