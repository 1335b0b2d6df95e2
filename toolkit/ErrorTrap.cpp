/*
 * Runs a program's body so that a PlatformError leaving it is shown on the screen chosen by the
 * program's settings, after which the system ends. Two of the screens wait for the operator and
 * the third returns at once. Exceptions of other types pass by both the screen and EndSystem.
 */
#include "toolkit/ErrorTrap.h"

#include "datafiles/NumberFormat.h"
#include "toolkit/Console.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

void ShowPlain(Console& console, int code) {
  ScreenModel& screen = console.screen();
  ClearScreen(console);
  screen.Write("An error has occurred.  It is error number " + FormatNumber(code));
  screen.NewLine();
  screen.NewLine();
  screen.NewLine();
  screen.Write("Press any key to continue: ");
  // Takes a whole line, so despite the prompt the wait ends only with Enter.
  ReadLine(console);
}

void ShowFramed(Console& console, int code) {
  DrawStandardFrame(console, false);
  CentreText(console, 12, "An Error Has Occurred....");
  WriteAt(console, 14, 14, "Error#: " + FormatNumber(code));
  CentreText(console, kMessageLine, "Press any key to continue");
  WaitAnyKey(console);
}

// Has no wait: the text stays on the screen while the caller goes on.
void ShowFramedWithLocation(Console& console, int code, int location) {
  DrawStandardFrame(console, false);
  CentreText(console, 12, "An Error Has Occurred....");
  WriteAt(console, 14, 12, "Error number: " + FormatNumber(code));
  console.screen().NewLine();
  console.screen().Write("Line number: " + FormatNumber(location));
}

}  // namespace

void ShowErrorTrap(Console& console, const PlatformError& error, int location) {
  switch (console.settings().errorTrap) {
    case ErrorTrapForm::kPlain:
      ShowPlain(console, error.number());
      break;
    case ErrorTrapForm::kFramedWithKeyWait:
      ShowFramed(console, error.number());
      break;
    case ErrorTrapForm::kFramedWithLocation:
      ShowFramedWithLocation(console, error.number(), location);
      break;
  }
}

void RunWithErrorTrap(Console& console, const std::function<void()>& body) {
  try {
    body();
  } catch (const PlatformError& error) {
    ShowErrorTrap(console, error);
  }
  // Reached after the error screen and also when body returns normally.
  console.platform().programs.EndSystem();
}

}  // namespace duebook
