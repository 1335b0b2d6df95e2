#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/testing/EmulatedScreen.h"
#include "platform/terminal/testing/PseudoTerminal.h"

namespace duebook {

// One program of the system started the way a user starts it: its binary, or the link of its
// name (or a binary at a path of the test's choosing), with the arguments given, in a fresh pseudo-terminal of 80x25 with TERM=xterm-256color
// and a UTF-8 locale (ProgramEnvironment, with the settings given), in a directory of the
// test's choosing. What it sends is shown on an emulated screen; keys are typed as the
// emulated terminal's keyboard sends them. Every wait has a time-out and fails with the
// screen as it stood. A program still running at the end is killed.
class PtyProgram {
 public:
  using Condition = std::function<bool(const EmulatedScreen&)>;
  static constexpr std::chrono::milliseconds kPatience{8000};

  PtyProgram(const std::string& program, const std::string& directory,
             const std::vector<std::string>& arguments = {},
             const std::vector<std::string>& settings = {});
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  const EmulatedScreen& Screen() const { return screen_; }
  pid_t ProcessId() const { return process_; }

  void Type(std::string_view text);
  void Press(VTermKey key);
  void Signal(int signalNumber);

  // Shows the program's output until condition holds.
  ::testing::AssertionResult WaitUntil(const Condition& condition, const std::string& what,
                                       std::chrono::milliseconds patience = kPatience);
  // Until the row shows utf8 from column on.
  ::testing::AssertionResult WaitForText(int row, int column, std::string_view utf8,
                                         std::chrono::milliseconds patience = kPatience);
  // Until the program has ended; status receives its wait status.
  ::testing::AssertionResult WaitForExit(int& status,
                                         std::chrono::milliseconds patience = kPatience);
  // Until the terminal's settings are those it had before the program started (checked after
  // the program has ended: a guardian may still be at work).
  ::testing::AssertionResult WaitForSettingsRestored(
      std::chrono::milliseconds patience = kPatience);

  std::string Dump() const { return "\n" + screen_.Dump(); }

 private:
  // Feeds the emulated screen with what has come, waiting up to wait for the first byte.
  void Pump(std::chrono::milliseconds wait);
  // Whether the program has ended, reaping it when it just has.
  bool Ended();

  PseudoTerminal pty_;
  EmulatedScreen screen_;
  termios before_{};
  pid_t process_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// Starts binary with words as its argv and environment as its environment in directory, the
// program side of pty its controlling terminal and its standard input and outputs, as a login
// starts a program; the child's process id. A child that cannot start exits with 126 or 127.
pid_t StartOnTerminal(const PseudoTerminal& pty, const std::string& binary,
                      std::vector<std::string> words, std::vector<std::string> environment,
                      const std::string& directory);

// The glyph of a code page 437 byte as text, for comparing with the emulated screen.
std::string GlyphText(std::uint8_t byte);

}  // namespace duebook
