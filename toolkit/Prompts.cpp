/*
 * Reads keys and typed lines for the screens, and shows the notices that answer bad input. The
 * waiting functions all take their keys from the console's keyboard, and those that compare
 * letters pass them through UpperKey first. The refusals share one way of showing the message and
 * differ in how long it stands: until a key, for a fixed pause, or as long as an operation's
 * pauses allow.
 */
#include "toolkit/Prompts.h"

#include "datafiles/TextFields.h"
#include "toolkit/Console.h"
#include "toolkit/Cues.h"
#include "toolkit/PassPauses.h"
#include "toolkit/ScreenText.h"

namespace duebook {

Key UpperKey(const Key& key) {
  return key.size() == 1 ? UpperCase(key) : key;
}

std::string WaitForKeyAmong(Console& console, std::string_view accepted) {
  for (;;) {
    Key key = UpperKey(console.keyboard().WaitKey());
    // The size test comes first so that a longer key whose first byte happens to be an accepted
    // letter is not taken for it.
    if (key.size() == 1 && accepted.find(key[0]) != std::string_view::npos) return key;
  }
}

std::string WaitYesNo(Console& console) {
  return WaitForKeyAmong(console, "YN");
}

// Unlike WaitYesNo this does not ask again: Enter, an arrow or any other key counts as no.
bool ConfirmSingleKey(Console& console) {
  return UpperKey(console.keyboard().WaitKey()) == "Y";
}

void WaitAnyKey(Console& console) {
  console.keyboard().WaitKey();
}

namespace {

// Shows the cursor for as long as a line is typed.
class VisibleCursor {
 public:
  // The destructor hides the cursor on every way out of ReadLine, also when WaitKey throws.
  explicit VisibleCursor(ScreenModel& screen) : screen_(screen) { screen_.SetCursorVisible(true); }
  ~VisibleCursor() { screen_.SetCursorVisible(false); }
  VisibleCursor(const VisibleCursor&) = delete;
  VisibleCursor& operator=(const VisibleCursor&) = delete;

 private:
  ScreenModel& screen_;
};

}  // namespace

bool IsLineCharacter(const Key& key) {
  return key.size() == 1 && !IsControlByte(key[0]);
}

bool IsControlKey(const Key& key) {
  return key.size() == 1 && IsControlByte(key[0]);
}

std::string ReadLine(Console& console, std::size_t room) {
  ScreenModel& screen = console.screen();
  VisibleCursor cursor(screen);
  std::string line;
  // The start is kept because each later column is worked out from it and the line's length, not
  // from where the cursor stands.
  const int row = screen.CursorRow();
  const int startColumn = screen.CursorColumn();
  for (;;) {
    Key key = console.keyboard().WaitKey();
    if (key == keys::Enter) return line;
    if (key == keys::Backspace) {
      // With nothing typed the cell to the left belongs to the prompt and must stay.
      if (line.empty()) continue;
      line.pop_back();
      const int column = startColumn + static_cast<int>(line.size());
      WriteAt(console, row, column, " ");
      // Writing the blank moved the cursor one cell on, so it is put back where the next character
      // goes.
      screen.Locate(row, column);
      continue;
    }
    if (IsControlKey(key)) {
      PlayCue(console, Cue::kErrorTone);
      continue;
    }
    const int column = startColumn + static_cast<int>(line.size());
    // From column 75 with the frame at 79, four characters fit in 75 to 78 and a fifth is dropped
    // without a tone. Enter and Backspace are handled above, so a full line can still be ended or
    // shortened.
    if (!IsLineCharacter(key) || column >= kFrameRightColumn || line.size() >= room) continue;
    line += key;
    WriteAt(console, row, column, key);
  }
}

void ShortPause(Console& console) {
  Pause(console, console.settings().shortPauseCount);
}

void Pause(Console& console, long counts) {
  console.platform().idle.Pause(counts);
}

void ShowIncorrectKeyEntry(Console& console, bool colourOn) {
  // Bright white on blue; without colour the screen keeps the colours it has.
  constexpr ColourScheme kIncorrectKeyColours{15, 1, -1};
  // The colours are set before the clearing so that the whole cleared screen takes them.
  if (colourOn) SetColours(console, kIncorrectKeyColours);
  ClearScreen(console);
  WriteAt(console, 12, 20, "Incorrect Key Entry");
  PlayCue(console, Cue::kErrorTone);
  ShortPause(console);
}

namespace {

void ShowRefusalMessage(Console& console, std::string_view message) {
  ClearMessageLine(console);
  CentreText(console, kMessageLine, message);
}

void SoundRefusal(Console& console, std::string_view message) {
  ShowRefusalMessage(console, message);
  PlayCue(console, Cue::kErrorTone);
}

}  // namespace

void ShowRefusal(Console& console, std::string_view message) {
  SoundRefusal(console, message);
  WaitAnyKey(console);
}

void ShowTimedRefusal(Console& console, std::string_view message) {
  SoundRefusal(console, message);
  Pause(console, kReadingPauseCounts);
}

void ShowTimedRefusal(Console& console, std::string_view message, OperationPauses& pauses) {
  ShowRefusalMessage(console, message);
  // The message is already on the screen here, so spent pauses cost the user the tone and the wait
  // but not the reason.
  if (!pauses.MayPause()) return;
  PlayCue(console, Cue::kErrorTone, pauses);
  pauses.Pause(kReadingPauseCounts);
}

void ShowNotAnAmount(Console& console, std::string_view typed) {
  ShowTimedRefusal(console,
                   "\"" + std::string(typed) + "\" is not an amount - type it like 2450.00");
}

}  // namespace duebook
