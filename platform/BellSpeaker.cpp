/*
 * Turns a tone into one ring and a capped wait; the pitch is ignored.
 */
#include "platform/BellSpeaker.h"

#include <algorithm>

namespace duebook {

void BellSpeaker::Tone(double /*hertz*/, double ticks) {
  ring_();
  const double seconds = std::min(ticks * kSecondsPerTick, kLongestToneSeconds);
  // Zero ticks ring without a wait.
  if (seconds > 0) wait_(seconds);
}

}  // namespace duebook
