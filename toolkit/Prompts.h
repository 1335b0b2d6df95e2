#pragma once

#include <string>
#include <string_view>

#include "platform/Keyboard.h"

namespace duebook {

class Console;
class OperationPauses;

// The keyboard idioms of every screen.

// Waits until one of the keys in accepted arrives (letters in either case) and returns it
// upper-cased; every other key is read and ignored without a message. accepted holds
// upper-case letters and other single characters.
std::string WaitForKeyAmong(Console& console, std::string_view accepted);

// Waits for Y, y, N or n and returns "Y" or "N"; the caller keeps it as its KeyAnswer.
std::string WaitYesNo(Console& console);

// Waits for one key: true only for Y or y. Used where a wrong answer must not go on.
bool ConfirmSingleKey(Console& console);

// Waits for any key, ordinary or extended, and discards it.
void WaitAnyKey(Console& console);

// Reads a typed line at the cursor, echoing it: Backspace removes the last character, Enter
// ends the line (without the Enter); extended keys are ignored, and other control keys with
// the error tone. Blanks, commas and quotes stay as typed. The line takes no more characters
// than fit before the frame's right edge, nor more than room: the rest are ignored, so nothing
// typed is ever written over the frame.
std::string ReadLine(Console& console, std::size_t room = std::string::npos);

// Whether ReadLine takes the key into the line: one character, not a control character.
bool IsLineCharacter(const Key& key);
// A key of one control byte (Escape, Tab, Ctrl and a letter, Delete): never text of a field.
bool IsControlKey(const Key& key);

// A pause long enough to read a line of message: just over a second at the idle loop's 0.3 ms
// a count.
inline constexpr long kReadingPauseCounts = 3500;

// The idle pauses: ShortPause counts the program's short pause (1000, or 2000 in vendfile).
void ShortPause(Console& console);
void Pause(Console& console, long counts);

// The full-screen "Incorrect Key Entry" notice, in bright white on blue when colourOn.
void ShowIncorrectKeyEntry(Console& console, bool colourOn);

// Why something will not be done: message centred on the cleared message line, the error
// tone, then any key.
void ShowRefusal(Console& console, std::string_view message);

// Why what was typed is not taken: message centred on the cleared message line, the error
// tone, and the message left standing for kReadingPauseCounts before the caller asks again.
void ShowTimedRefusal(Console& console, std::string_view message);
// The same within a whole operation, whose pauses its cue and its stand come from: once a long
// operation has spent them, only the message shows.
void ShowTimedRefusal(Console& console, std::string_view message, OperationPauses& pauses);

// The refusal of a typed text that is not a plain amount (IsPlainAmount), with an example.
void ShowNotAnAmount(Console& console, std::string_view typed);

// A key upper-cased: the letters a to z only.
Key UpperKey(const Key& key);

}  // namespace duebook
