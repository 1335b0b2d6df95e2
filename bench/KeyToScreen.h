#pragma once

// A run timed as its user sees it: from the moment the program takes the key that starts the
// run to the moment it next waits for a key, on the screen the run ends on.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "bench/MemoryGrowth.h"
#include "platform/Keyboard.h"
#include "platform/Platform.h"

namespace duebook {

// What a run took from its starting key to the screen it ended on.
struct KeyToScreenTimes {
  double seconds = 0;        // 0 when the run never came to a further wait
  double pausedSeconds = 0;  // what its pauses would have lasted, not slept
  double bytesGrown = 0;     // the growth of the anonymous memory, when it was measured
};

// Which keys a run is timed between, by their numbers (from 1) in the order the program waits
// for them: from the program's taking startingKey to its wait for endingKey (0: the next key
// after startingKey, the run ending at the first screen that asks for one).
struct KeyToScreenSpan {
  std::size_t startingKey = 1;
  std::size_t endingKey = 0;
  bool measureMemory = false;  // sample the anonymous memory every millisecond during the run
};

// The machine's keyboard, with a stopwatch started when the program takes the span's starting
// key and read at its wait for the ending one, and the idle loop's count read at both moments.
class KeyToScreenKeyboard : public Keyboard {
 public:
  KeyToScreenKeyboard(BenchMachine& machine, KeyToScreenSpan span)
      : machine_(machine),
        span_(span),
        endingKey_(span.endingKey != 0 ? span.endingKey : span.startingKey + 1) {}

  Key ReadKeyNoWait() override { return machine_.keyboard.ReadKeyNoWait(); }
  Key ReadKeyDuringRun() override { return machine_.keyboard.ReadKeyDuringRun(); }
  Key WaitKey() override {
    if (running_ && !ended_ && taken_ + 1 == endingKey_) {
      times_.seconds = running_->Seconds();
      times_.pausedSeconds =
          static_cast<double>(machine_.idle.total - pausedAtStart_) * kSecondsPerIdleCount;
      if (memory_) times_.bytesGrown = memory_->Stop();
      ended_ = true;
    }
    Key key = machine_.keyboard.WaitKey();
    if (++taken_ == span_.startingKey) {
      pausedAtStart_ = machine_.idle.total;
      if (span_.measureMemory) memory_.emplace();
      running_.emplace();
    }
    return key;
  }

  const KeyToScreenTimes& Times() const { return times_; }

 private:
  BenchMachine& machine_;
  KeyToScreenSpan span_;
  std::size_t endingKey_;
  std::size_t taken_ = 0;
  long pausedAtStart_ = 0;
  std::optional<AnonymousMemoryGrowth> memory_;
  std::optional<Stopwatch> running_;
  bool ended_ = false;
  KeyToScreenTimes times_;
};

// Runs program on machine with keys typed (each byte one key) until the system ends, timed over
// span.
inline KeyToScreenTimes TimeFromKeyToScreen(BenchMachine& machine, const std::string& program,
                                            std::string_view keys, KeyToScreenSpan span) {
  KeyToScreenKeyboard timed(machine, span);
  Platform platform{machine.screen, timed,           machine.speaker, machine.idle,
                    machine.clock,  machine.devices, machine.files,   machine.launcher};
  machine.keyboard.Type(keys);
  machine.launcher.Run(platform, program);
  return timed.Times();
}

}  // namespace duebook
