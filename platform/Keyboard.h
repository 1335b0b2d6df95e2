#pragma once

#include <string>

namespace duebook {

// A key is one character for an ordinary key (Enter is "\r", Backspace "\b", Escape "\x1b"),
// or two characters, a zero byte and the PC scan code, for an extended key. Characters are
// code page 437 bytes.
using Key = std::string;

namespace keys {
inline Key Extended(char scanCode) {
  return Key{'\0', scanCode};
}
inline const Key Enter = "\r";
inline const Key Backspace = "\b";
inline const Key Escape = "\x1b";
inline const Key Up = Extended(72);
inline const Key Down = Extended(80);
inline const Key Left = Extended(75);
inline const Key Right = Extended(77);
inline const Key Home = Extended(71);
inline const Key End = Extended(79);
inline const Key PageUp = Extended(73);
inline const Key PageDown = Extended(81);
inline const Key Insert = Extended(82);
inline const Key Delete = Extended(83);
// F1 to F10 have the scan codes 59 to 68; F11 and F12, which came with the enhanced keyboard,
// have 133 and 134.
inline Key Function(int n) {
  return Extended(static_cast<char>(n <= 10 ? 58 + n : 122 + n));
}
// An extended key (an arrow, a function key, ...) is a command, never text.
inline bool IsExtended(const Key& key) {
  return key.size() == 2 && key[0] == '\0';
}
}  // namespace keys

// The keyboard: keys arrive without echo and without waiting for Enter.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // The next key typed, or "" at once when none is pending. Never blocks.
  virtual Key ReadKeyNoWait() = 0;

  // Blocks until a key arrives and returns it (never ""). A request to end the system (a
  // signal on the real terminal) is raised from here as SystemEndRequested, so that it is
  // acted on only while the program waits for the user, never in the middle of a write.
  virtual Key WaitKey() = 0;

  // Asked by a run that can go on for long (a check run, a listing, a pack) between two of its
  // records: raises SystemEndRequested when the system has been asked to end, else returns a
  // key typed meanwhile, or "" at once. Cheap enough to ask at every record: the real terminal
  // looks at its input only a few times a second.
  virtual Key ReadKeyDuringRun() = 0;
};

// Thrown by WaitKey, ReadKeyNoWait and ReadKeyDuringRun when the system has been asked to end
// (SIGTERM, SIGHUP, SIGINT).
struct SystemEndRequested {
  int signalNumber;
};

}  // namespace duebook
