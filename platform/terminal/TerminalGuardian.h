#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace duebook {

// Gives the terminal back to the user however the program ends. Made before the terminal is
// taken over, it saves the tty's settings and starts a small guardian process that holds one
// end of a pipe. When the program ends cleanly, the destructor tells the guardian so and it
// leaves quietly. When the program dies any other way (a crash, abort, SIGKILL) the pipe
// closes unannounced, and the guardian puts the saved settings back and sends the sequences
// that leave the alternate screen, show the cursor and reset the colours.
//
// The guardian lives in its own process group and ignores the job-control and terminal
// signals, so that Ctrl-C, a hang-up or a kill of the program's job does not take it away
// before it has done its work.
class TerminalGuardian {
 public:
  // terminal: the tty whose settings are kept; output: where the reset sequences go. Does
  // nothing (and Active() is false) when terminal is not a tty.
  explicit TerminalGuardian(int terminal = STDIN_FILENO, int output = STDOUT_FILENO);
  // Dismisses the guardian: the terminal has been given back already.
  ~TerminalGuardian();
  TerminalGuardian(const TerminalGuardian&) = delete;
  TerminalGuardian& operator=(const TerminalGuardian&) = delete;

  bool Active() const { return process_ > 0; }
  pid_t ProcessId() const { return process_; }

  // What the guardian writes after a death: keypad and colours reset, cursor shown, main
  // screen back. CAN comes first so that a control sequence cut off by the death does not
  // swallow the rest.
  static constexpr const char* kResetSequence = "\030\033[?1l\033>\033[0m\033[?25h\033[?1049l";

 private:
  pid_t process_ = -1;
  int pipe_ = -1;
};

}  // namespace duebook
