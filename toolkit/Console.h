#pragma once

#include "platform/Platform.h"
#include "toolkit/ProgramSettings.h"

namespace duebook {

// What the toolkit needs of the running program: the machine's services, the program's own
// settings, and its current sound setting. One per program run; it dies with the program.
class Console {
 public:
  Console(Platform& platform, const ProgramSettings& settings)
      : platform_(platform), settings_(settings) {}

  Platform& platform() { return platform_; }
  ScreenModel& screen() { return platform_.screen; }
  Keyboard& keyboard() { return platform_.keyboard; }
  const ProgramSettings& settings() const { return settings_; }

  // The sound setting of the configuration record as last read by the program: cues sound
  // only while it is on.
  bool soundOn = false;

 private:
  Platform& platform_;
  const ProgramSettings& settings_;
};

}  // namespace duebook
