/*
 * Opens a pseudo-terminal pair and plays the user at its master end. Type and Read both loop,
 * because one system call may move only part of the bytes or be interrupted by a signal. Either
 * end can be closed early; -1 marks a closed descriptor, which lets the destructor close whatever
 * is left.
 */
#include "platform/terminal/testing/PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace duebook {

PseudoTerminal::PseudoTerminal(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  }
  // Close-on-exec keeps a program started by exec from inheriting these descriptors. A stray copy
  // of the slave would hold the program side open, and Read would not see it close.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
}

PseudoTerminal::~PseudoTerminal() {
  CloseSlave();
  CloseMaster();
}

void PseudoTerminal::Resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // Setting a new size on the master also makes the kernel send SIGWINCH to the slave's foreground
  // process group.
  ioctl(master_, TIOCSWINSZ, &size);
}

void PseudoTerminal::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::runtime_error("cannot type into the pseudo-terminal");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string PseudoTerminal::Read(std::chrono::milliseconds wait) {
  std::string got;
  int timeout = static_cast<int>(wait.count());
  for (;;) {
    pollfd output{master_, POLLIN, 0};
    const int ready = poll(&output, 1, timeout);
    if (ready < 0 && errno == EINTR) continue;
    // Returns on a timeout, a poll error or a hang-up with nothing left to read. Output still
    // queued at a hang-up sets POLLIN too, so it is taken first.
    if (ready <= 0 || (output.revents & POLLIN) == 0) return got;
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return got;  // EIO: every program-side descriptor is closed
    got.append(buffer, static_cast<std::size_t>(n));
    // With a wait of 1000, the first output may take a second to come, but after it 10 ms of
    // silence end the read.
    timeout = 10;  // the rest of a burst follows closely
  }
}

termios PseudoTerminal::Settings() const {
  termios settings{};
  // Asks the slave while it is open and the master after that, so the settings can still be read
  // once CloseSlave has run.
  tcgetattr(slave_ >= 0 ? slave_ : master_, &settings);
  return settings;
}

void PseudoTerminal::CloseSlave() {
  if (slave_ >= 0) close(slave_);
  slave_ = -1;
}

void PseudoTerminal::CloseMaster() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

bool SameSettings(const termios& a, const termios& b) {
  // Comparing field by field leaves out padding bytes, which could differ between equal settings.
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

std::string DescribeSettings(const termios& settings) {
  char text[160];
  std::snprintf(text, sizeof text,
                "iflag=%#o oflag=%#o cflag=%#o lflag=%#o (ICANON %s, ECHO %s, ISIG %s) "
                "VMIN=%d VTIME=%d",
                settings.c_iflag, settings.c_oflag, settings.c_cflag, settings.c_lflag,
                (settings.c_lflag & ICANON) ? "on" : "off",
                (settings.c_lflag & ECHO) ? "on" : "off", (settings.c_lflag & ISIG) ? "on" : "off",
                settings.c_cc[VMIN], settings.c_cc[VTIME]);
  return text;
}

}  // namespace duebook
