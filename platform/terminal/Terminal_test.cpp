#include "platform/terminal/Terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Cp437.h"
#include "platform/ScreenDevice.h"
#include "platform/terminal/testing/EmulatedScreen.h"
#include "platform/terminal/testing/PseudoTerminal.h"

namespace duebook {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A Terminal on a pseudo-terminal, with an emulator showing what it sent.
class TerminalOnPty : public ::testing::Test {
 protected:
  void Start(int rows = 25, int columns = 80, const char* termType = "xterm-256color") {
    Stop();
    pty_ = std::make_unique<PseudoTerminal>(rows, columns);
    emulated_ = std::make_unique<EmulatedScreen>(rows, columns);
    settingsBefore_ = pty_->Settings();
    in_ = fdopen(dup(pty_->Slave()), "r");
    out_ = fdopen(dup(pty_->Slave()), "w");
    terminal_ = std::make_unique<Terminal>(model_, TerminalSettings{in_, out_, termType});
    Show();
  }

  void Stop() {
    terminal_.reset();
    if (in_ != nullptr) std::fclose(in_);
    if (out_ != nullptr) std::fclose(out_);
    in_ = out_ = nullptr;
  }

  void TearDown() override { Stop(); }

  // Everything sent since the last look, also fed to the emulator.
  std::string Show() {
    std::string bytes = pty_->Read(50ms);
    emulated_->Feed(bytes);
    return bytes;
  }

  void Type(VTermKey key) { pty_->Type(emulated_->KeyBytes(key)); }

  std::string Dump() const { return "\n" + emulated_->Dump(); }

  ScreenModel model_;
  std::unique_ptr<PseudoTerminal> pty_;
  std::unique_ptr<EmulatedScreen> emulated_;
  termios settingsBefore_{};
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  std::unique_ptr<Terminal> terminal_;
};

TEST_F(TerminalOnPty, PresentsEveryByteAsItsGlyphInItsColours) {
  Start();
  // Byte b in attribute b, 64 to a row from row 2: every glyph and every colour combination.
  for (int b = 0; b < 256; ++b) {
    model_.Locate(2 + b / 64, 1 + b % 64);
    model_.SetColours(b & 15, b >> 4);
    model_.Write(std::string(1, static_cast<char>(b)));
  }
  terminal_->Present();
  Show();
  for (int b = 0; b < 256; ++b) {
    const EmulatedCell cell = emulated_->CellAt(2 + b / 64, 1 + b % 64);
    ASSERT_EQ(cell.glyph, Cp437ToUnicode(static_cast<std::uint8_t>(b))) << "byte " << b << Dump();
    EXPECT_EQ(cell.foreground, kAnsiOfPc[b & 15]) << "byte " << b;
    EXPECT_EQ(cell.background, kAnsiOfPc[b >> 4]) << "byte " << b;
  }
  // No byte moved the cursor or touched the cells around the block.
  EXPECT_EQ(emulated_->CursorRow(), 5) << Dump();
  EXPECT_EQ(emulated_->CursorColumn(), 65) << Dump();
  EXPECT_EQ(emulated_->RowText(1), std::string(80, ' '));
  EXPECT_EQ(emulated_->RowText(6), std::string(80, ' '));
  for (int row = 2; row <= 5; ++row) {
    EXPECT_EQ(emulated_->TextAt(row, 65, 16), std::string(16, ' ')) << row;
    EXPECT_EQ(emulated_->CellAt(row, 80).background, kAnsiOfPc[0]) << row;
  }
}

TEST_F(TerminalOnPty, EightColourTerminalShowsBrightForegroundsBold) {
  Start(25, 80, "xterm");
  const struct {
    std::uint8_t attribute;
    int foreground, background;
    bool bold;
  } cases[] = {
      {0x1F, 7, 4, true},   // bright white on blue
      {0x4E, 3, 1, true},   // yellow on red
      {0xF0, 0, 7, false},  // black on bright white: the background loses its brightness
      {0x47, 7, 1, false}, {0x20, 0, 2, false},
  };
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    model_.Locate(1, 1 + i);
    model_.SetColours(cases[i].attribute & 15, cases[i].attribute >> 4);
    model_.Write("X");
  }
  terminal_->Present();
  Show();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const EmulatedCell cell = emulated_->CellAt(1, 1 + i);
    EXPECT_EQ(cell.glyph, U'X');
    EXPECT_EQ(cell.foreground, cases[i].foreground) << static_cast<int>(cases[i].attribute);
    EXPECT_EQ(cell.background, cases[i].background) << static_cast<int>(cases[i].attribute);
    EXPECT_EQ(cell.bold, cases[i].bold) << static_cast<int>(cases[i].attribute);
  }
}

TEST_F(TerminalOnPty, SendsOnlyWhatChanged) {
  Start();
  model_.Locate(10, 10);
  model_.Write("A");
  terminal_->Present();
  const std::string oneCell = Show();
  EXPECT_NE(oneCell.find('A'), std::string::npos);
  EXPECT_LT(oneCell.size(), 80u) << "more than one cell was sent: " << oneCell;
  EXPECT_EQ(emulated_->TextAt(10, 10, 1), "A");

  terminal_->Present();
  EXPECT_EQ(Show(), "") << "an unchanged model was sent again";
}

TEST_F(TerminalOnPty, CursorFollowsTheModel) {
  Start();
  model_.SetCursorVisible(true);
  model_.Locate(7, 12);
  terminal_->Present();
  Show();
  EXPECT_EQ(emulated_->CursorRow(), 7);
  EXPECT_EQ(emulated_->CursorColumn(), 12);
  EXPECT_TRUE(emulated_->CursorVisible());

  // A write that filled column 80 leaves the model's cursor at 81.
  model_.Locate(3, 71);
  model_.Write("0123456789");
  model_.SetCursorVisible(false);
  terminal_->Present();
  Show();
  EXPECT_EQ(emulated_->CursorRow(), 3);
  EXPECT_EQ(emulated_->CursorColumn(), 80);
  EXPECT_FALSE(emulated_->CursorVisible());
  EXPECT_EQ(emulated_->TextAt(3, 71, 10), "0123456789");
  EXPECT_EQ(emulated_->TextAt(4, 1, 1), " ") << "the write wrapped on the terminal" << Dump();
}

// The first frame goes with the terminal's start: the model as it stands then, cursor too.
TEST_F(TerminalOnPty, ShowsTheModelAsItStandsAtTheStart) {
  model_.SetColours(14, 1);
  model_.Locate(5, 10);
  model_.Write("READY");
  model_.SetCursorVisible(true);
  model_.Locate(7, 12);
  Start();
  EXPECT_EQ(emulated_->TextAt(5, 10, 5), "READY") << Dump();
  EXPECT_EQ(emulated_->CellAt(5, 10).foreground, kAnsiOfPc[14]);
  EXPECT_EQ(emulated_->CellAt(5, 10).background, kAnsiOfPc[1]);
  EXPECT_EQ(emulated_->CursorRow(), 7);
  EXPECT_EQ(emulated_->CursorColumn(), 12);
  EXPECT_TRUE(emulated_->CursorVisible());
  terminal_->Present();
  EXPECT_EQ(Show(), "") << "the first frame was sent again";
}

// Changed cells go in runs; the unchanged ones between two runs of a row stay as they were.
TEST_F(TerminalOnPty, SendsTheChangedRunsOfARowAndLeavesTheCellsBetween) {
  Start();
  model_.SetColours(7, 0);
  model_.Locate(10, 1);
  model_.Write("ABCDEFGHIJ");
  model_.Locate(10, 78);
  model_.Write("KLM");
  terminal_->Present();
  Show();
  model_.SetColours(15, 4);
  model_.Locate(10, 2);
  model_.Write("xyy");
  model_.Locate(10, 7);
  model_.Write("z");
  model_.Locate(10, 80);
  model_.Write("w");
  terminal_->Present();
  Show();
  EXPECT_EQ(emulated_->TextAt(10, 1, 10), "AxyyEFzHIJ") << Dump();
  EXPECT_EQ(emulated_->TextAt(10, 78, 3), "KLw") << Dump();
  for (int column : {1, 5, 6, 8, 79}) {
    EXPECT_EQ(emulated_->CellAt(10, column).background, kAnsiOfPc[0]) << column;
  }
  for (int column : {2, 4, 7, 80}) {
    EXPECT_EQ(emulated_->CellAt(10, column).background, kAnsiOfPc[4]) << column;
  }
}

TEST_F(TerminalOnPty, ScreenDeviceLinesAreShownAsTheyEnd) {
  Start();
  ScreenDeviceChannel channel(model_);
  channel.Write("CHECK DATE: 03-15-1990\r\n");
  Show();
  EXPECT_EQ(emulated_->TextAt(1, 1, 22), "CHECK DATE: 03-15-1990") << Dump();
  channel.Write("PAY TO");
  EXPECT_EQ(Show(), "") << "a line was shown before it ended";
  channel.Write("\r\n");
  Show();
  EXPECT_EQ(emulated_->TextAt(2, 1, 6), "PAY TO") << Dump();

  // Gone with the terminal: the model outlives it.
  Stop();
  EXPECT_FALSE(model_.onDeviceLine);
}

// Reads everything the terminal sends on a thread of its own while a run writes, so that the
// terminal never blocks on a full pseudo-terminal.
class SentBytes {
 public:
  explicit SentBytes(PseudoTerminal& pty)
      : reader_([this, &pty] {
          while (!stop_) {
            const std::string bytes = pty.Read(10ms);
            const std::lock_guard<std::mutex> lock(mutex_);
            sent_ += bytes;
          }
        }) {}
  ~SentBytes() { Stop(); }

  // What came until now; the reader stops.
  std::string Stop() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    const std::lock_guard<std::mutex> lock(mutex_);
    return sent_;
  }

 private:
  std::mutex mutex_;
  std::string sent_;
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

// Many device lines in a short time reach the terminal as a few frames a second, not one each;
// the screen as it last stood is shown at the next key wait, pause or end.
TEST_F(TerminalOnPty, ARunIsPresentedAFewTimesASecondAndAlwaysInFullBeforeAWait) {
  Start();
  // What one frame costs at most: every cell changed.
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    model_.Locate(row, 1);
    model_.Write(std::string(ScreenModel::kColumns, static_cast<char>('A' + row)));
  }
  terminal_->Present();
  const std::size_t frameBytes = Show().size();
  model_.Locate(ScreenModel::kRows, 1);

  constexpr int kLines = 3000;
  ScreenDeviceChannel channel(model_);
  SentBytes sent(*pty_);
  const auto start = Clock::now();
  for (int n = 1; n <= kLines; ++n) channel.Write("LINE " + std::to_string(n) + "\r\n");
  const double seconds = SecondsSince(start);
  const std::string duringRun = sent.Stop();
  const double framesAllowed = seconds * 1000 / Terminal::kRunFrameInterval.count() + 2;
  EXPECT_LE(static_cast<double>(duringRun.size()), framesAllowed * static_cast<double>(frameBytes))
      << kLines << " lines in " << seconds << " s";
  emulated_->Feed(duringRun);

  struct Case {
    const char* name;
    std::function<void()> wait;
  };
  const Case cases[] = {
      {"a key wait",
       [this] {
         pty_->Type("x");
         EXPECT_EQ(terminal_->WaitKey(), "x");
       }},
      {"a pause", [this] { terminal_->Pause(1); }},
      {"a tone", [this] { terminal_->Tone(100, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A line just after another one: not due yet.
    channel.Write("BEFORE\r\n");
    channel.Write(std::string(c.name) + "\r\n");
    c.wait();
    Show();
    EXPECT_EQ(emulated_->TextAt(ScreenModel::kRows - 1, 1, static_cast<int>(std::strlen(c.name))),
              c.name)
        << Dump();
  }

  // The end: what stands last goes out before the terminal is given back.
  Show();
  channel.Write("BEFORE\r\n");
  channel.Write("QWERTYUIOP\r\n");
  Stop();
  EXPECT_NE(pty_->Read(50ms).find("QWERTYUIOP"), std::string::npos);
}

TEST_F(TerminalOnPty, SmallTerminalAsksToBeEnlargedAndRepaintsWhenItIs) {
  model_.Locate(1, 1);
  model_.Write("HELLO");
  Start(20, 70);
  std::string shown;
  for (int row = 1; row <= 20; ++row) shown += emulated_->RowText(row) + "\n";
  EXPECT_NE(shown.find("Please enlarge the terminal to at least 80 columns by 25 rows"),
            std::string::npos)
      << Dump();
  EXPECT_EQ(shown.find("HELLO"), std::string::npos) << Dump();

  // Keys typed over the notice are dropped.
  pty_->Type("x");
  EXPECT_EQ(terminal_->ReadKeyNoWait(), "");

  pty_->Resize(25, 80);
  emulated_->Resize(25, 80);
  raise(SIGWINCH);
  EXPECT_EQ(terminal_->ReadKeyNoWait(), "");
  Show();
  EXPECT_EQ(emulated_->TextAt(1, 1, 5), "HELLO") << Dump();
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(emulated_->RowText(row).find("enlarge"), std::string::npos) << Dump();
  }
  pty_->Type("y");
  EXPECT_EQ(terminal_->WaitKey(), "y");
}

TEST_F(TerminalOnPty, KeysArriveAsDosKeys) {
  Start();
  const struct {
    VTermKey key;
    Key expected;
  } cases[] = {
      {VTERM_KEY_UP, keys::Up},
      {VTERM_KEY_DOWN, keys::Down},
      {VTERM_KEY_LEFT, keys::Left},
      {VTERM_KEY_RIGHT, keys::Right},
      {VTERM_KEY_HOME, keys::Home},
      {VTERM_KEY_END, keys::End},
      {VTERM_KEY_PAGEUP, keys::PageUp},
      {VTERM_KEY_PAGEDOWN, keys::PageDown},
      {VTERM_KEY_INS, keys::Insert},
      {VTERM_KEY_DEL, keys::Delete},
      {static_cast<VTermKey>(VTERM_KEY_FUNCTION(1)), keys::Function(1)},
      {static_cast<VTermKey>(VTERM_KEY_FUNCTION(10)), keys::Function(10)},
      {VTERM_KEY_ENTER, keys::Enter},
      {VTERM_KEY_BACKSPACE, keys::Backspace},
      {VTERM_KEY_TAB, "\t"},
      {VTERM_KEY_ESCAPE, keys::Escape},
  };
  for (const auto& c : cases) {
    Type(c.key);
    Key key = terminal_->WaitKey();
    EXPECT_EQ(key, c.expected) << "VTermKey " << c.key << " gave " << key.size() << " bytes";
  }
  // Typed text in UTF-8: a character code page 437 lacks is dropped.
  pty_->Type("a\xC3\xA9\xE2\x82\xACz");
  EXPECT_EQ(terminal_->WaitKey(), "a");
  EXPECT_EQ(terminal_->WaitKey(), "\x82");
  EXPECT_EQ(terminal_->WaitKey(), "z");
  EXPECT_EQ(terminal_->ReadKeyNoWait(), "");
}

TEST_F(TerminalOnPty, SequencesTheTerminalDescriptionDoesNotNameArriveAsOneKey) {
  Start();
  // tmux's Home and End and rxvt's End, under TERM=xterm-256color; then a sequence no key
  // sends, and text right behind a sequence.
  pty_->Type("\x1b[1~\x1b[4~\x1b[8~\x1b[200~z\x1b[1;5Ay");
  EXPECT_EQ(terminal_->WaitKey(), keys::Home);
  EXPECT_EQ(terminal_->WaitKey(), keys::End);
  EXPECT_EQ(terminal_->WaitKey(), keys::End);
  EXPECT_EQ(terminal_->WaitKey(), "z");
  EXPECT_EQ(terminal_->WaitKey(), keys::Up);
  EXPECT_EQ(terminal_->WaitKey(), "y");
  EXPECT_EQ(terminal_->ReadKeyNoWait(), "");
}

TEST_F(TerminalOnPty, EscapeAloneArrivesWithoutNoticeableDelay) {
  Start();
  const auto start = Clock::now();
  Type(VTERM_KEY_ESCAPE);
  EXPECT_EQ(terminal_->WaitKey(), keys::Escape);
  // Well under the second that curses waits by default for the rest of an escape sequence,
  // with room for a loaded machine.
  EXPECT_LT(SecondsSince(start), 0.6);
}

TEST_F(TerminalOnPty, EndSignalsAreActedOnAtTheNextKeyWait) {
  for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    Start();
    raise(signalNumber);
    try {
      terminal_->WaitKey();
      ADD_FAILURE() << "signal " << signalNumber << " did not end the wait";
    } catch (const SystemEndRequested& request) {
      EXPECT_EQ(request.signalNumber, signalNumber);
    }
    EXPECT_THROW(terminal_->ReadKeyNoWait(), SystemEndRequested);
    EXPECT_THROW(terminal_->ReadKeyDuringRun(), SystemEndRequested);
    Stop();
    struct sigaction now {};
    sigaction(signalNumber, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "signal " << signalNumber << " still caught";
  }
}

// The first end request is the one acted on; once it is, a later one is held back, pending,
// while the program unwinds and after the terminal is given back, and a terminal taken over
// afresh does not see it.
TEST_F(TerminalOnPty, AfterTheFirstEndRequestFurtherOnesAreHeldBack) {
  Start();
  raise(SIGHUP);
  raise(SIGTERM);
  try {
    terminal_->WaitKey();
    ADD_FAILURE() << "the end requests did not end the wait";
  } catch (const SystemEndRequested& request) {
    EXPECT_EQ(request.signalNumber, SIGHUP);
  }
  raise(SIGTERM);
  Stop();
  sigset_t pending;
  sigpending(&pending);
  EXPECT_TRUE(sigismember(&pending, SIGTERM)) << "the later request was not held back";
  Start();
  EXPECT_EQ(terminal_->ReadKeyNoWait(), "");
  Stop();
}

TEST_F(TerminalOnPty, AKeyTypedDuringARunIsSeenWithinTheLookInterval) {
  Start();
  EXPECT_EQ(terminal_->ReadKeyDuringRun(), "");
  pty_->Type("q");
  const auto start = Clock::now();
  Key key;
  while (key.empty() && SecondsSince(start) < 2.0) key = terminal_->ReadKeyDuringRun();
  EXPECT_EQ(key, "q");
}

TEST_F(TerminalOnPty, HangUpEndsTheWaitInsteadOfSpinning) {
  Start();
  pty_->CloseMaster();
  const auto start = Clock::now();
  try {
    terminal_->WaitKey();
    ADD_FAILURE() << "a key came from a closed terminal";
  } catch (const SystemEndRequested& request) {
    EXPECT_EQ(request.signalNumber, SIGHUP);
  }
  EXPECT_LT(SecondsSince(start), 2.0);
}

TEST_F(TerminalOnPty, GivesTheTerminalBackAsItFoundIt) {
  Start();
  EXPECT_FALSE(pty_->Settings().c_lflag & ICANON) << "keys would wait for Enter";
  EXPECT_FALSE(pty_->Settings().c_lflag & ECHO);
  EXPECT_TRUE(emulated_->AlternateScreen());
  model_.SetCursorVisible(false);
  terminal_->Present();
  Show();
  Stop();
  Show();
  EXPECT_TRUE(SameSettings(pty_->Settings(), settingsBefore_))
      << DescribeSettings(pty_->Settings()) << "\nbefore: " << DescribeSettings(settingsBefore_);
  EXPECT_FALSE(emulated_->AlternateScreen());
  EXPECT_TRUE(emulated_->CursorVisible());
}

TEST_F(TerminalOnPty, SoundsRingTheBellAndPausesTakeTheirTime) {
  Start();
  terminal_->Bell();
  Show();
  EXPECT_EQ(emulated_->Bells(), 1);

  auto start = Clock::now();
  terminal_->Tone(100, 300);  // 16 seconds on a PC speaker; a bell cannot be held that long
  const double toneSeconds = SecondsSince(start);
  Show();
  EXPECT_EQ(emulated_->Bells(), 2);
  EXPECT_GE(toneSeconds, 0.25);
  EXPECT_LT(toneSeconds, 3.0);

  start = Clock::now();
  terminal_->Pause(1000);
  const double pauseSeconds = SecondsSince(start);
  EXPECT_GE(pauseSeconds, 0.3);
  EXPECT_LT(pauseSeconds, 3.0);
}

}  // namespace
}  // namespace duebook
