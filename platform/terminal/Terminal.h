#pragma once

#include <signal.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/BellSpeaker.h"
#include "platform/IdleLoop.h"
#include "platform/Keyboard.h"
#include "platform/ScreenModel.h"
#include "platform/Speaker.h"
#include "platform/terminal/KeyDecoder.h"
#include "platform/terminal/TerminalColours.h"

struct screen;  // the ncurses session (SCREEN)

namespace duebook {

// Where the terminal is: its input, its output and its type.
struct TerminalSettings {
  std::FILE* in = stdin;
  std::FILE* out = stdout;
  // The terminfo name; nullptr takes $TERM.
  const char* termType = nullptr;
};

// The real console: presents the screen model on a terminal through ncurses, and is the
// keyboard, the speaker and the idle loop of the programs.
//
// Call order for a program's main:
//   TerminalGuardian guardian;        // 1. first, while the tty is still as the user left it
//   ScreenModel screen;
//   Terminal terminal(screen);        // 2. takes the terminal over
//   Platform platform{screen, terminal, terminal, terminal, clock, devices, files, launcher};
//   try { launcher.Run(platform, "mainmenu"); } catch (const SystemEndRequested&) {}
//   // 3. leaving scope: ~Terminal gives the terminal back, then ~TerminalGuardian dismisses
//   //    the guardian. Any other way out (a crash, SIGKILL) leaves the restoring to the
//   //    guardian.
//
// Only one Terminal may exist at a time: it owns the process's handlers of SIGTERM, SIGHUP,
// SIGINT and SIGQUIT (each only notes the first request, which WaitKey, ReadKeyNoWait and
// ReadKeyDuringRun turn into SystemEndRequested) while it lives. Once a
// request is raised, the thread blocks those signals for good: the program is unwinding to its
// end, and any further request only waits, pending, until the process has exited (a Terminal
// made afresh drops it). Ctrl-C stays the terminal's interrupt key, so it ends the system
// cleanly at the next key wait, as Ctrl-Break ended a program on the PC; none of the programs
// uses it as a key. It sets LC_CTYPE from the
// environment, falling back to C.UTF-8 so the PC glyphs can be shown. While it lives, the
// lines the screen device ends (the model's onDeviceLine) are shown as a run goes, at most
// once every kRunFrameInterval so that a run's speed does not hang on the terminal's; the
// screen as it last stands is always shown before a pause, a tone, a key wait and the end.
class Terminal : public Keyboard, public Speaker, public IdleLoop {
 public:
  explicit Terminal(ScreenModel& screen, TerminalSettings settings = {});
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Brings the terminal up to date with the model; only changed cells are sent. On a
  // terminal smaller than 80x25 it shows a request to enlarge it instead.
  void Present();

  Key ReadKeyNoWait() override;
  Key WaitKey() override;
  // The flag at every call, the input (and the screen brought up to date, when a frame is
  // due) at most every kRunLookInterval, so that a run to the printer is not slowed by
  // reading the terminal.
  Key ReadKeyDuringRun() override;

  static constexpr std::chrono::milliseconds kRunLookInterval{50};
  // The least time between two frames of a run: about 30 a second.
  static constexpr std::chrono::milliseconds kRunFrameInterval{33};

  // The terminal has no tone generator: each tone rings the bell (BellSpeaker).
  void Tone(double hertz, double ticks) override;
  void Bell() override;

  // 0.3 ms per count: a ShortPause of 1000 counts lasts 0.3 s, the 5000 before the system
  // ends 1.5 s.
  void Pause(long counts) override;

  static constexpr double kSecondsPerCount = kSecondsPerIdleCount;

 private:
  // Presents the screen unless the run's last frame was less than kRunFrameInterval ago; what
  // the run draws meanwhile goes with a later present.
  void PresentDuringRun();
  // The keys typed and not yet read: the first one that is a key of the programs, or "".
  Key TakeTypedKey();
  // Puts in curses what the terminal does not show yet, for the next refresh; false when it
  // shows the model already.
  bool Compose();
  bool TooSmall() const;
  // Puts the request to enlarge the terminal in curses instead of the model.
  void ShowEnlargeNotice();
  // Hands curses the cells of row that differ from what the terminal shows (all of them on a
  // repaint).
  void DrawChangedCells(int row);
  // Gives curses a pair's colours before the first cell in it is drawn: a screen uses a few
  // of the 256, and setting all 256 at the start took a fifth of a millisecond.
  void SetPairOnFirstUse(short number);
  void PlaceCursor();
  // curs_set as the model's cursor is, unless the enlarge notice stands (which hides it).
  void ShowOrHideCursor();
  // Reads one key, waiting up to timeoutMs for it to begin. False when nothing came; true with
  // an empty key when what came is not a key of the programs (or was typed over the enlarge
  // notice).
  bool ReadOne(int timeoutMs, Key& key);
  void ThrowIfEndRequested() const;
  // Raises SystemEndRequested for signalNumber, with every later end request held back.
  [[noreturn]] static void TakeEndRequest(int signalNumber);
  // SIGTERM, SIGHUP, SIGINT and SIGQUIT.
  static sigset_t EndSignals();
  void InstallSignalHandlers();
  void RestoreSignalHandlers();

  ScreenModel& screen_;
  std::FILE* in_;
  BellSpeaker speaker_;
  KeyDecoder decoder_;
  ::screen* session_ = nullptr;
  ColourDepth depth_ = ColourDepth::kNone;
  // By pair number, the pairs not given to curses yet; number 0 where there is none.
  std::vector<ColourPair> unsetPairs_;
  bool unicode_ = true;
  std::chrono::steady_clock::time_point lastRunLook_{};
  std::chrono::steady_clock::time_point lastRunFrame_{};

  // What the terminal shows now, to send only the cells that changed.
  std::array<std::array<Cell, ScreenModel::kColumns>, ScreenModel::kRows> shown_{};
  bool repaintAll_ = true;
  bool showingNotice_ = false;
  std::uint64_t shownGeneration_ = 0;
  int shownLines_ = 0;
  int shownColumns_ = 0;
  int shownCursorRow_ = 0;
  int shownCursorColumn_ = 0;
  int cursorShown_ = -1;  // -1: not known, else what curs_set was last given

  static constexpr std::array<int, 4> kHandledSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
  std::array<struct sigaction, kHandledSignals.size()> savedActions_{};
};

}  // namespace duebook
