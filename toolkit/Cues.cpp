#include "toolkit/Cues.h"

#include "toolkit/Console.h"
#include "toolkit/Prompts.h"

namespace duebook {

void PlayCueRegardless(Console& console, Cue cue) {
  const std::vector<Tone>& tones = console.settings().TonesOf(cue);
  for (const Tone& tone : tones) console.platform().speaker.Tone(tone.hertz, tone.ticks);
  if (cue == Cue::kErrorTone && !tones.empty()) ShortPause(console);
}

void PlayCue(Console& console, Cue cue) {
  if (console.soundOn) PlayCueRegardless(console, cue);
}

}  // namespace duebook
