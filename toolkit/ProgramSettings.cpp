#include "toolkit/ProgramSettings.h"

#include <stdexcept>

namespace duebook {
namespace {

// Cue tones of one program: ErrorTone's two durations, the beeps, the chimes' duration.
struct CueDurations {
  double error1, error2;
  Tone highBeep;
  double lowBeep, chime;
  bool fallingChime = true;
};

std::array<std::vector<Tone>, 7> CuesOf(const CueDurations& d) {
  std::array<std::vector<Tone>, 7> cues;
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

std::vector<ProgramSettings> BuildSettings() {
  std::vector<ProgramSettings> settings;
  auto add = [&settings](std::string name) -> ProgramSettings& {
    settings.push_back(ProgramSettings{});
    settings.back().name = std::move(name);
    return settings.back();
  };

  ProgramSettings& mainmenu = add("mainmenu");
  mainmenu.cues[static_cast<std::size_t>(Cue::kAlertBeep)] = {{1200, 2}};

  add("histfile").cues = CuesOf({10, 10, {200, 10}, 10, 10});

  ProgramSettings& vendfile = add("vendfile");
  vendfile.cues = CuesOf({10, 20, {200, 10}, 10, 10});
  vendfile.shortPauseCount = 2000;
  vendfile.errorTrap = ErrorTrapForm::kFramedWithKeyWait;
  // The erase's last warning, only with sound on.
  vendfile.cues[static_cast<std::size_t>(Cue::kAlertBeep)] = {{1200, 2}};

  add("paylist").cues = CuesOf({10, 10, {500, 5}, 12, 10});

  ProgramSettings& payadd = add("payadd");
  payadd.cues = CuesOf({10, 10, {200, 10}, 10, 10, false});
  payadd.cues[static_cast<std::size_t>(Cue::kBackUpTone)] = {{800, 5}};
  payadd.menuKeyHint = "Use <ARROWS> TO select <ENTER> TO Choose";

  ProgramSettings& checkrun = add("checkrun");
  checkrun.cues = CuesOf({100, 300, {200, 200}, 300, 100});
  checkrun.errorTrap = ErrorTrapForm::kFramedWithLocation;

  add("payedit").cues = CuesOf({5, 5, {200, 5}, 5, 5});
  add("guide1");
  add("guide2");
  return settings;
}

}  // namespace

const ProgramSettings& ProgramSettingsFor(std::string_view program) {
  static const std::vector<ProgramSettings> settings = BuildSettings();
  for (const ProgramSettings& one : settings) {
    if (one.name == program) return one;
  }
  throw std::out_of_range("no program " + std::string(program));
}

}  // namespace duebook
