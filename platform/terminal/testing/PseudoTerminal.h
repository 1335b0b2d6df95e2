#pragma once

#include <termios.h>

#include <chrono>
#include <string>
#include <string_view>

namespace duebook {

// A pseudo-terminal pair for tests and benchmarks: the program side (the slave, where a
// Terminal or a child program runs) and the user side (the master, where the test reads
// what was shown and types keys).
class PseudoTerminal {
 public:
  PseudoTerminal(int rows = 25, int columns = 80);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  int Master() const { return master_; }
  int Slave() const { return slave_; }

  // Changes the window size, as a user dragging the window would.
  void Resize(int rows, int columns);
  // Types bytes at the keyboard.
  void Type(std::string_view bytes);
  // What the program side sent: waits up to wait for output to begin, then takes all of it
  // that has come. Empty when nothing came (or the program side is closed).
  std::string Read(std::chrono::milliseconds wait);
  // The terminal's settings as the program side has left them.
  termios Settings() const;

  void CloseSlave();
  void CloseMaster();

 private:
  int master_ = -1;
  int slave_ = -1;
};

// The flags and control characters of two settings differ in nothing that matters to a user.
bool SameSettings(const termios& a, const termios& b);
// A line describing the settings, for failure messages.
std::string DescribeSettings(const termios& settings);

}  // namespace duebook
