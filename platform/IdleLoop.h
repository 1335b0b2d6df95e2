#pragma once

namespace duebook {

// What one idle count lasts on the real console: a ShortPause of 1000 counts lasts 0.3 s.
inline constexpr double kSecondsPerIdleCount = 0.0003;

// The idle counting loop that stands for every pause of the system. One fixed time per count
// keeps the lengths of the pauses in proportion.
class IdleLoop {
 public:
  virtual ~IdleLoop() = default;

  // Returns after counts idle counts; reads no key and shows nothing new except what the
  // program has already drawn.
  virtual void Pause(long counts) = 0;
};

}  // namespace duebook
