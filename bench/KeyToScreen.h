#pragma once

// A run timed as its user sees it: from the moment the program takes the key that starts the
// run to the moment it next waits for a key, on the screen the run ends on.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "platform/Keyboard.h"
#include "platform/Platform.h"

namespace duebook {

// What a run took from its starting key to the screen it ended on.
struct KeyToScreenTimes {
  double seconds = 0;        // 0 when the run never came to a further wait
  double pausedSeconds = 0;  // what its pauses would have lasted, not slept
};

// The machine's keyboard, with a stopwatch started when the program takes key number
// startingKey (from 1) and read at its next wait for a key, and the idle loop's count read at
// both moments.
class KeyToScreenKeyboard : public Keyboard {
 public:
  KeyToScreenKeyboard(BenchMachine& machine, std::size_t startingKey)
      : machine_(machine), startingKey_(startingKey) {}

  Key ReadKeyNoWait() override { return machine_.keyboard.ReadKeyNoWait(); }
  Key ReadKeyDuringRun() override { return machine_.keyboard.ReadKeyDuringRun(); }
  Key WaitKey() override {
    if (running_ && !ended_) {
      times_.seconds = running_->Seconds();
      times_.pausedSeconds =
          static_cast<double>(machine_.idle.total - pausedAtStart_) * kSecondsPerIdleCount;
      ended_ = true;
    }
    Key key = machine_.keyboard.WaitKey();
    if (++taken_ == startingKey_) {
      pausedAtStart_ = machine_.idle.total;
      running_.emplace();
    }
    return key;
  }

  const KeyToScreenTimes& Times() const { return times_; }

 private:
  BenchMachine& machine_;
  std::size_t startingKey_;
  std::size_t taken_ = 0;
  long pausedAtStart_ = 0;
  std::optional<Stopwatch> running_;
  bool ended_ = false;
  KeyToScreenTimes times_;
};

// Runs program on machine with keys typed (each byte one key) until the system ends, and
// times it from its taking key number startingKey to its next wait for a key.
inline KeyToScreenTimes TimeFromKeyToScreen(BenchMachine& machine, const std::string& program,
                                            std::string_view keys, std::size_t startingKey) {
  KeyToScreenKeyboard timed(machine, startingKey);
  Platform platform{machine.screen, timed,           machine.speaker, machine.idle,
                    machine.clock,  machine.devices, machine.files,   machine.launcher};
  machine.keyboard.Type(keys);
  machine.launcher.Run(platform, program);
  return timed.Times();
}

}  // namespace duebook
