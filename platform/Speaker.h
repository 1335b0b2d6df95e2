#pragma once

namespace duebook {

// The PC speaker and the console bell.
class Speaker {
 public:
  virtual ~Speaker() = default;

  // Sounds a tone of hertz for ticks clock ticks of 1/18.2 second and returns when it has
  // finished. Where the machine has only the terminal bell it rings the bell and takes the
  // tone's time up to a quarter of a second (BellSpeaker).
  virtual void Tone(double hertz, double ticks) = 0;

  // Rings the console bell once; returns at once.
  virtual void Bell() = 0;
};

}  // namespace duebook
