#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Launcher.h"
#include "platform/Platform.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/ScriptedKeyboard.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {

// Every service of the machine as a test drives it: the in-memory screen, scripted keys, a log
// of sounds and pauses, a fixed clock, the printer as bytes, and the real file system of a
// fresh temporary directory behind a fault injector. Register the programs in registry, script
// the keys, then Run.
class HeadlessPlatform {
 public:
  HeadlessPlatform() {
    launcher.onStart = [this](const std::string& name) { startScreens.push_back({name, screen}); };
  }
  // Runs first and whatever it starts until the system ends (or the script runs out).
  void Run(const std::string& first) { launcher.Run(platform, first); }
  // The same, for a script that may end early: true when the system ended, false when the
  // scripted keys ran out while a screen waited for one (the screen stays as it was).
  bool RunScript(const std::string& first) {
    try {
      Run(first);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  TempDir directory;
  ScreenModel screen;
  ScriptedKeyboard keyboard{screen};
  EventLog events;
  RecordingSpeaker speaker{events};
  RecordingIdleLoop idle{events};
  FixedClock clock;
  CapturingDevices devices{screen};
  PosixFileSystem disk{directory.Path()};
  FaultInjectingFileSystem files{disk};
  ProgramRegistry registry;
  Launcher launcher{registry};
  Platform platform{screen, keyboard, speaker, idle, clock, devices, files, launcher};
  // The screen as it stood at each start of a program that was asked for.
  std::vector<std::pair<std::string, ScreenModel>> startScreens;
};

}  // namespace duebook
