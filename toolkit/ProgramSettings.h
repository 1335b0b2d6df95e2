#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/Cues.h"
#include "toolkit/Program.h"

namespace duebook {

// How a program shows its error trap.
enum class ErrorTrapForm {
  kPlain,               // the message on a cleared screen, then a typed line
  kFramedWithKeyWait,   // framed message, then any key
  kFramedWithLocation,  // framed message with the error location, no wait
};

// The details in which the programs' copies of the toolkit differ, as data.
struct ProgramSettings {
  // Tones of each cue, indexed by Cue; empty when the program has no such cue.
  std::array<std::vector<Tone>, 7> cues;
  long shortPauseCount = 1000;
  std::string menuKeyHint = "Use <ARROWS> to select <ENTER> to Choose";
  ErrorTrapForm errorTrap = ErrorTrapForm::kPlain;

  const std::vector<Tone>& TonesOf(Cue cue) const { return cues[static_cast<std::size_t>(cue)]; }
};

// The settings of one of the nine programs.
const ProgramSettings& ProgramSettingsFor(Program program);

}  // namespace duebook
