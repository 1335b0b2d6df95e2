#include "platform/terminal/Terminal.h"

#include <langinfo.h>
#include <ncurses.h>
#include <poll.h>
#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Cp437.h"

namespace duebook {
namespace {

// The end request of the first signal caught; 0 while there is none.
volatile sig_atomic_t endSignal = 0;

extern "C" void NoteEndRequest(int signalNumber) {
  if (endSignal == 0) endSignal = signalNumber;
}

constexpr int kKeyPollMs = 100;
// How long the rest of an escape sequence may take to follow its Escape.
constexpr int kEscapeDelayMs = 25;
constexpr std::string_view kEnlargeNotice =
    "Please enlarge the terminal to at least 80 columns by 25 rows";

bool UnicodeLocale() {
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

// The PC glyphs need a UTF-8 locale; a plain C locale (common over ssh and in containers)
// would show them as nothing.
bool SetUnicodeLocale() {
  if (std::setlocale(LC_CTYPE, "") != nullptr && UnicodeLocale()) return true;
  return std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && UnicodeLocale();
}

// The notice in lines of at most width characters, broken between words.
std::vector<std::string> WrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A code page 437 byte as curses draws it in style; a terminal without UTF-8 shows '?' for
// the glyphs beyond ASCII.
cchar_t CursesCellOf(std::uint8_t byte, const CellStyle& style, bool unicode) {
  char32_t glyph = Cp437ToUnicode(byte);
  if (!unicode && glyph >= 0x7F) glyph = '?';
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
  cchar_t drawn;
  setcchar(&drawn, text, static_cast<attr_t>(style.attributes), style.pair, nullptr);
  return drawn;
}

void SleepSeconds(double seconds) {
  if (!(seconds > 0)) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

Terminal::Terminal(ScreenModel& screen, TerminalSettings settings)
    : screen_(screen), in_(settings.in), speaker_([] { beep(); }, SleepSeconds) {
  unicode_ = SetUnicodeLocale();
  // Our handlers go in first: ncurses installs its own for SIGINT and SIGTERM (which end the
  // process at once) only where it finds the default.
  InstallSignalHandlers();
  session_ = newterm(settings.termType, settings.out, settings.in);
  if (session_ == nullptr) {
    RestoreSignalHandlers();
    const char* type = settings.termType != nullptr ? settings.termType : std::getenv("TERM");
    throw std::runtime_error(
        "cannot start the terminal (TERM=" + std::string(type != nullptr ? type : "") + ")");
  }
  set_term(session_);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // No keypad mode: the key decoder reads escape sequences itself, since the terminal
  // description names one form of each key and tmux or rxvt send others.
  // Every refresh runs to its end, even with keys pending: Present sends nothing again for a
  // model that has not changed, so a refresh cut short would stay half drawn.
  typeahead(-1);
  if (has_colors()) start_color();
  depth_ = ColourDepthFor(has_colors(), COLORS, COLOR_PAIRS);
  if (depth_ == ColourDepth::kEight) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (const ColourPair& pair : PairsFor(depth_)) {
    const auto number = static_cast<std::size_t>(pair.number);
    if (number >= unsetPairs_.size()) unsetPairs_.resize(number + 1);
    unsetPairs_[number] = pair;
  }
  // Curses grows its table of pairs as higher numbers are set, and a growth loses track of
  // pairs already set (and leaks them): the highest is set first, so that it never grows.
  if (!unsetPairs_.empty()) SetPairOnFirstUse(static_cast<short>(unsetPairs_.size() - 1));
  // Until its first endwin, ncurses writes out every cursor movement of a refresh by itself
  // (some fifty writes for a screen); once it has left curses mode and come back, each refresh
  // goes to the terminal in one write. Back at once, so that nothing reaches the main screen;
  // the first frame is handed to curses before, so that coming back sends it. The cursor is
  // shown or hidden after, as curs_set writes at once.
  const bool composed = Compose();
  if (composed) wnoutrefresh(stdscr);
  endwin();
  doupdate();
  if (composed) ShowOrHideCursor();
  screen_.onDeviceLine = [this] { PresentDuringRun(); };
}

Terminal::~Terminal() {
  screen_.onDeviceLine = nullptr;
  Present();
  endwin();
  delscreen(session_);
  RestoreSignalHandlers();
}

sigset_t Terminal::EndSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signalNumber : kHandledSignals) sigaddset(&signals, signalNumber);
  return signals;
}

void Terminal::InstallSignalHandlers() {
  endSignal = 0;
  // An earlier terminal of this process that was asked to end left the end signals blocked,
  // perhaps one of them pending for that run: ignoring it for a moment drops it.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (std::size_t i = 0; i < kHandledSignals.size(); ++i) {
    sigaction(kHandledSignals[i], &ignore, &savedActions_[i]);
  }
  const sigset_t signals = EndSignals();
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  for (int signalNumber : kHandledSignals) {
    struct sigaction action {};
    action.sa_handler = NoteEndRequest;
    // One end request is noted at a time, so the first one stays the one noted.
    action.sa_mask = signals;
    action.sa_flags = 0;  // no SA_RESTART: a key read is interrupted and the flag seen
    sigaction(signalNumber, &action, nullptr);
  }
}

void Terminal::RestoreSignalHandlers() {
  for (std::size_t i = 0; i < kHandledSignals.size(); ++i) {
    sigaction(kHandledSignals[i], &savedActions_[i], nullptr);
  }
}

void Terminal::ThrowIfEndRequested() const {
  if (endSignal != 0) TakeEndRequest(endSignal);
}

void Terminal::TakeEndRequest(int signalNumber) {
  // From here on the program unwinds to its clean exit; a further end request stays pending
  // until then, so that it neither interrupts the unwinding nor, once the handlers are given
  // back, ends the program by its default action before the terminal and the print job are.
  const sigset_t signals = EndSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  throw SystemEndRequested{signalNumber};
}

bool Terminal::TooSmall() const {
  return LINES < ScreenModel::kRows || COLS < ScreenModel::kColumns;
}

void Terminal::Present() {
  if (!Compose()) return;
  ShowOrHideCursor();
  wrefresh(stdscr);
}

bool Terminal::Compose() {
  if (LINES != shownLines_ || COLS != shownColumns_) {
    shownLines_ = LINES;
    shownColumns_ = COLS;
    repaintAll_ = true;
  }
  if (TooSmall()) {
    if (showingNotice_ && !repaintAll_) return false;
    ShowEnlargeNotice();
    return true;
  }
  if (showingNotice_) {
    showingNotice_ = false;
    repaintAll_ = true;
  }
  const bool cursorMoved = screen_.CursorRow() != shownCursorRow_ ||
                           screen_.CursorColumn() != shownCursorColumn_ ||
                           (screen_.CursorVisible() ? 1 : 0) != cursorShown_;
  if (!repaintAll_ && screen_.Generation() == shownGeneration_ && !cursorMoved) return false;

  if (repaintAll_) {
    werase(stdscr);
    clearok(curscr, TRUE);
  }
  for (int row = 1; row <= ScreenModel::kRows; ++row) DrawChangedCells(row);
  repaintAll_ = false;
  shownGeneration_ = screen_.Generation();
  PlaceCursor();
  return true;
}

void Terminal::PresentDuringRun() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastRunFrame_ < kRunFrameInterval) return;
  lastRunFrame_ = now;
  Present();
}

void Terminal::DrawChangedCells(int row) {
  std::array<cchar_t, ScreenModel::kColumns> drawn;
  auto& shownRow = shown_[row - 1];
  int column = 1;
  while (column <= ScreenModel::kColumns) {
    if (!repaintAll_ && screen_.At(row, column) == shownRow[column - 1]) {
      ++column;
      continue;
    }
    // One call for each run of changed cells, a cell's curses form made once for a run of
    // equal cells: a whole screen is 2000 cells.
    const int first = column;
    for (; column <= ScreenModel::kColumns; ++column) {
      const Cell& cell = screen_.At(row, column);
      Cell& shown = shownRow[column - 1];
      if (!repaintAll_ && cell == shown) break;
      const int index = column - first;
      if (index > 0 && cell == screen_.At(row, column - 1)) {
        drawn[index] = drawn[index - 1];
      } else {
        const CellStyle style = StyleOf(cell.attr, depth_);
        SetPairOnFirstUse(style.pair);
        drawn[index] = CursesCellOf(cell.ch, style, unicode_);
      }
      shown = cell;
    }
    // The n-string form never moves the cursor, so even the bottom right cell is safe.
    mvwadd_wchnstr(stdscr, row - 1, first - 1, drawn.data(), column - first);
  }
}

void Terminal::SetPairOnFirstUse(short number) {
  const auto index = static_cast<std::size_t>(number);
  if (number <= 0 || index >= unsetPairs_.size() || unsetPairs_[index].number == 0) return;
  ColourPair& pair = unsetPairs_[index];
  init_pair(pair.number, pair.foreground, pair.background);
  pair.number = 0;
}

void Terminal::PlaceCursor() {
  shownCursorRow_ = screen_.CursorRow();
  shownCursorColumn_ = screen_.CursorColumn();
  // After a write that filled column 80 the model's cursor stands at 81.
  wmove(stdscr, shownCursorRow_ - 1, std::min(shownCursorColumn_, ScreenModel::kColumns) - 1);
}

void Terminal::ShowOrHideCursor() {
  if (showingNotice_) return;
  const int visible = screen_.CursorVisible() ? 1 : 0;
  if (visible == cursorShown_) return;
  curs_set(visible);
  cursorShown_ = visible;
}

void Terminal::ShowEnlargeNotice() {
  showingNotice_ = true;
  repaintAll_ = false;
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  const std::vector<std::string> lines = WrapWords(kEnlargeNotice, std::max(COLS, 1));
  const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < LINES; ++i) {
    const int length = static_cast<int>(lines[i].size());
    mvwaddnstr(stdscr, top + static_cast<int>(i), std::max(0, (COLS - length) / 2),
               lines[i].c_str(), COLS);
  }
  curs_set(0);
  cursorShown_ = -1;
  clearok(curscr, TRUE);
}

bool Terminal::ReadOne(int timeoutMs, Key& key) {
  key.clear();
  bool cameSomething = false;
  for (;;) {
    if (std::optional<Key> decoded = decoder_.TakeKey()) {
      // Keys typed over the enlarge notice would act on a screen the user cannot see.
      if (!TooSmall()) key = *decoded;
      return true;
    }
    const bool inSequence = decoder_.InSequence();
    if (cameSomething && !inSequence) return true;
    wtimeout(stdscr, inSequence ? kEscapeDelayMs : timeoutMs);
    wint_t code = 0;
    const int result = wget_wch(stdscr, &code);
    if (result == ERR && inSequence) {
      decoder_.DelayPassed();
      continue;
    }
    if (result == ERR) {
      // A closed terminal reads as nothing at once, for ever: treat it as the hang-up it is.
      pollfd input{fileno(in_), POLLIN, 0};
      if (poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        TakeEndRequest(SIGHUP);
      }
      return cameSomething;
    }
    cameSomething = true;
    if (result == KEY_CODE_YES) {
      if (code == KEY_RESIZE) Present();
      continue;
    }
    decoder_.Feed(static_cast<char32_t>(code));
  }
}

Key Terminal::TakeTypedKey() {
  Key key;
  while (ReadOne(0, key)) {
    if (!key.empty()) return key;
  }
  ThrowIfEndRequested();
  return key;
}

Key Terminal::ReadKeyNoWait() {
  ThrowIfEndRequested();
  Present();
  return TakeTypedKey();
}

Key Terminal::WaitKey() {
  for (;;) {
    ThrowIfEndRequested();
    Present();
    Key key;
    if (ReadOne(kKeyPollMs, key) && !key.empty()) return key;
  }
}

Key Terminal::ReadKeyDuringRun() {
  ThrowIfEndRequested();
  const auto now = std::chrono::steady_clock::now();
  if (now - lastRunLook_ < kRunLookInterval) return "";
  lastRunLook_ = now;
  PresentDuringRun();
  return TakeTypedKey();
}

void Terminal::Tone(double hertz, double ticks) {
  Present();
  speaker_.Tone(hertz, ticks);
}

void Terminal::Bell() {
  speaker_.Bell();
}

void Terminal::Pause(long counts) {
  Present();
  SleepSeconds(static_cast<double>(counts) * kSecondsPerCount);
}

}  // namespace duebook
