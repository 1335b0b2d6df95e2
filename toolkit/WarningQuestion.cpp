/*
 * Clears the screen in the warning's colours, boxes the question and returns true for Y; the
 * colours are set first because the clearing uses them.
 */
#include "toolkit/WarningQuestion.h"

#include "toolkit/Prompts.h"

namespace duebook {

bool AskWarningQuestion(Console& console, const WarningQuestionSettings& settings, bool colourOn) {
  SetScheme(console, settings.colours, colourOn);
  ClearScreen(console);
  DrawTitleBox(console, settings.question, colourOn ? kColourTitleBox : kPlainTitleBox);
  if (settings.answer == WarningAnswer::kSingleKey) return ConfirmSingleKey(console);
  return WaitYesNo(console) == "Y";
}

}  // namespace duebook
