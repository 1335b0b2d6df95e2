#pragma once

#include <functional>
#include <utility>

#include "platform/Speaker.h"

namespace duebook {

// The speaker of a machine that has only the terminal's bell. A tone rings the bell once and
// waits for as long as the tone would sound, but never more than a quarter of a second: a
// bell cannot be held, and a long tone would leave the screen dead to keys.
class BellSpeaker : public Speaker {
 public:
  static constexpr double kSecondsPerTick = 1.0 / 18.2;
  static constexpr double kLongestToneSeconds = 0.25;

  // ring sounds the bell; wait lets the given seconds pass.
  BellSpeaker(std::function<void()> ring, std::function<void(double seconds)> wait)
      : ring_(std::move(ring)), wait_(std::move(wait)) {}

  void Tone(double hertz, double ticks) override;
  void Bell() override { ring_(); }

 private:
  std::function<void()> ring_;
  std::function<void(double)> wait_;
};

}  // namespace duebook
