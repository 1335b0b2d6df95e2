/*
 * Builds the settings of each program once, on the first call of ProgramSettingsFor, and hands out
 * references into that one table afterwards. A switch starts from the defaults of ProgramSettings
 * and sets only what differs, with CuesOf turning a short row of durations into full tone lists.
 * The table is indexed by enumerator, so its order is that of Program.
 */
#include "toolkit/ProgramSettings.h"

#include <array>
#include <iterator>
#include <vector>

namespace duebook {
namespace {

// Cue tones of one program: ErrorTone's two durations, the beeps, the chimes' duration.
struct CueDurations {
  // The rows below are positional: {5, 5, {200, 5}, 5, 5} gives error1, error2, highBeep, lowBeep
  // and chime. highBeep is a whole Tone because its first number varies too, 500 in paylist and
  // 200 elsewhere.
  double error1, error2;
  Tone highBeep;
  double lowBeep, chime;
  bool fallingChime = true;
};

// Cues not filled here stay empty, which means the program lacks them. The result replaces the
// whole array, so a case must add kAlertBeep or kBackUpTone after calling this.
std::array<std::vector<Tone>, 7> CuesOf(const CueDurations& d) {
  std::array<std::vector<Tone>, 7> cues;
  // The reference return type is needed: a plain auto would return a copy and the assignments
  // below would be lost.
  auto at = [&cues](Cue cue) -> std::vector<Tone>& { return cues[static_cast<std::size_t>(cue)]; };
  at(Cue::kErrorTone) = {{200, d.error1}, {100, d.error2}};
  at(Cue::kHighBeep) = {d.highBeep};
  at(Cue::kLowBeep) = {{100, d.lowBeep}};
  at(Cue::kRisingChime) = {{132, d.chime}, {165, d.chime}, {198, d.chime}, {264, d.chime}};
  if (d.fallingChime) {
    at(Cue::kFallingChime) = {{264, d.chime}, {198, d.chime}, {165, d.chime}, {132, d.chime}};
  }
  return cues;
}

// One program's settings, each made whole before it takes its place in the table.
ProgramSettings BuiltSettings(Program program) {
  ProgramSettings settings;
  switch (program) {
    case Program::kMainMenu:
      settings.cues[static_cast<std::size_t>(Cue::kAlertBeep)] = {{1200, 2}};
      break;
    case Program::kHistFile:
      settings.cues = CuesOf({10, 10, {200, 10}, 10, 10});
      break;
    case Program::kVendFile:
      settings.cues = CuesOf({10, 20, {200, 10}, 10, 10});
      settings.shortPauseCount = 2000;
      settings.errorTrap = ErrorTrapForm::kFramedWithKeyWait;
      // The erase's last warning, only with sound on.
      settings.cues[static_cast<std::size_t>(Cue::kAlertBeep)] = {{1200, 2}};
      break;
    case Program::kPayList:
      settings.cues = CuesOf({10, 10, {500, 5}, 12, 10});
      break;
    case Program::kPayAdd:
      settings.cues = CuesOf({10, 10, {200, 10}, 10, 10, false});
      settings.cues[static_cast<std::size_t>(Cue::kBackUpTone)] = {{800, 5}};
      settings.menuKeyHint = "Use <ARROWS> TO select <ENTER> TO Choose";
      break;
    case Program::kCheckRun:
      settings.cues = CuesOf({100, 300, {200, 200}, 300, 100});
      settings.errorTrap = ErrorTrapForm::kFramedWithLocation;
      break;
    case Program::kPayEdit:
      settings.cues = CuesOf({5, 5, {200, 5}, 5, 5});
      break;
    case Program::kGuide1:
    case Program::kGuide2:
      break;
  }
  return settings;
}

}  // namespace

// The table is a function static and never changes, so the returned reference stays valid for the
// rest of the run.
const ProgramSettings& ProgramSettingsFor(Program program) {
  static const std::array<ProgramSettings, std::size(kProgramNames)> settings = [] {
    std::array<ProgramSettings, std::size(kProgramNames)> all;
    for (const ProgramName& each : kProgramNames) {
      all[IndexOf(each.program)] = BuiltSettings(each.program);
    }
    return all;
  }();
  return settings[IndexOf(program)];
}

}  // namespace duebook
