#pragma once

// A run timed as the user sees it: from the moment a program takes the key that starts it to
// the next key wait, where the run's last screen stands.

#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/Keyboard.h"

namespace duebook {

// Passes every read on to keys, and notes when each WaitKey was called and when it returned.
class TimedKeyboard : public Keyboard {
 public:
  explicit TimedKeyboard(Keyboard& keys) : keys_(keys) {}

  Key ReadKeyNoWait() override { return keys_.ReadKeyNoWait(); }
  Key ReadKeyDuringRun() override { return keys_.ReadKeyDuringRun(); }
  Key WaitKey() override {
    called_.push_back(std::chrono::steady_clock::now());
    Key key = keys_.WaitKey();
    returned_.push_back(std::chrono::steady_clock::now());
    return key;
  }

  // The seconds from the return of key wait `wait` (from 0) to the call of the next one: the
  // run that the key taken there started. 0 when the program never waited again.
  double SecondsAfterWait(std::size_t wait) const {
    if (wait + 1 >= called_.size()) return 0;
    return std::chrono::duration<double>(called_[wait + 1] - returned_[wait]).count();
  }

 private:
  Keyboard& keys_;
  std::vector<std::chrono::steady_clock::time_point> called_;
  std::vector<std::chrono::steady_clock::time_point> returned_;
};

}  // namespace duebook
