#pragma once

#include <string_view>

#include "toolkit/ScreenText.h"

namespace duebook {

class Console;

// How the boxed question is answered.
enum class WarningAnswer {
  kYesOrNo,    // keys other than Y and N are ignored
  kSingleKey,  // any key answers, and only Y goes on
};

// One caller's boxed warning question: the last one before something that cannot be undone.
struct WarningQuestionSettings {
  std::string_view question;
  ColourScheme colours;  // the screen's when colour is on
  WarningAnswer answer;
};

// Bright white on red: the quit and the datafile initialisation questions.
inline constexpr ColourScheme kWarningQuestionColours{15, 4, 4};

// The screen cleared in the settings' colours when colourOn, else bright white on black, the
// question in the title box of the same mode at (12, 20), and the answer; true for Y.
bool AskWarningQuestion(Console& console, const WarningQuestionSettings& settings, bool colourOn);

}  // namespace duebook
