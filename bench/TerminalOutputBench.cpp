// What one highlight move of the option menu costs at the terminal: the bytes sent beside the
// cells that changed, for the main menu's screen on an xterm-256color pseudo-terminal.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/ScreenModel.h"
#include "platform/terminal/Terminal.h"
#include "platform/terminal/testing/PseudoTerminal.h"

namespace duebook {
namespace {

using namespace std::chrono_literals;

constexpr int kItems = 9;
constexpr int kItemColumn = 20;
constexpr int kItemWidth = 36;

void WriteItem(ScreenModel& screen, int item, bool highlighted) {
  screen.SetColours(highlighted ? 7 : 4, highlighted ? 4 : 7);
  std::string line = " " + std::to_string(item) + "  Menu item number " + std::to_string(item);
  line.resize(kItemWidth, ' ');
  screen.Locate(10 + item, kItemColumn);
  screen.Write(line);
}

// A main menu: frame with dividers, banner, title, the menu heading and nine items.
void DrawMenuScreen(ScreenModel& screen) {
  screen.SetColours(1, 7);
  screen.Clear();
  const std::string line(77, '\xCD');
  for (int row = 1; row <= 25; ++row) {
    screen.Locate(row, 1);
    if (row == 1) {
      screen.Write("\xC9" + line + "\xBB");
    } else if (row == 4 || row == 23) {
      screen.Write("\xCC" + line + "\xB9");
    } else if (row == 25) {
      screen.Write("\xC8" + line + "\xBC");
    } else {
      screen.Write("\xBA");
      screen.Locate(row, 79);
      screen.Write("\xBA");
    }
  }
  screen.Locate(2, 21);
  screen.Write("Brindlewood * PERSONAL PAYABLES SYSTEM");
  screen.Locate(3, 31);
  screen.Write("Duebook Vers. 5.04");
  screen.SetColours(4, 7);
  screen.Locate(8, 30);
  screen.Write("OPTION SELECTION MENU");
  for (int item = 1; item <= kItems; ++item) WriteItem(screen, item, item == 1);
}

int CellsChanged(const ScreenModel& before, const ScreenModel& after) {
  int changed = 0;
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    for (int column = 1; column <= ScreenModel::kColumns; ++column) {
      if (before.At(row, column) != after.At(row, column)) ++changed;
    }
  }
  return changed;
}

// Counts what the terminal side receives, on its own thread so that the terminal never
// blocks on a full pseudo-terminal.
class ByteCounter {
 public:
  explicit ByteCounter(PseudoTerminal& pty)
      : reader_([this, &pty] {
          while (!stop_) received_ += pty.Read(10ms).size();
        }) {}
  ~ByteCounter() {
    stop_ = true;
    reader_.join();
  }
  // The count once nothing more has come for a while.
  std::size_t Settled() {
    std::size_t last = received_;
    for (;;) {
      std::this_thread::sleep_for(100ms);
      if (received_ == last) return last;
      last = received_;
    }
  }

 private:
  std::atomic<std::size_t> received_{0};
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

void BM_OptionMenuHighlightMove(benchmark::State& state) {
  PseudoTerminal pty(25, 80);
  ByteCounter counter(pty);
  std::FILE* in = fdopen(dup(pty.Slave()), "r");
  std::FILE* out = fdopen(dup(pty.Slave()), "w");
  ScreenModel screen;
  DrawMenuScreen(screen);
  {
    Terminal terminal(screen, TerminalOptions{in, out, "xterm-256color"});
    terminal.Present();
    const std::size_t firstFrame = counter.Settled();

    ScreenModel afterOneMove = screen;
    WriteItem(afterOneMove, 1, false);
    WriteItem(afterOneMove, 2, true);
    const int cellsPerMove = CellsChanged(screen, afterOneMove);

    int item = 1;
    for (auto _ : state) {
      const int next = item % kItems + 1;
      WriteItem(screen, item, false);
      WriteItem(screen, next, true);
      item = next;
      terminal.Present();
    }
    const auto moves = static_cast<double>(state.iterations());
    const auto sent = static_cast<double>(counter.Settled() - firstFrame);
    state.counters["bytes_sent"] = benchmark::Counter(sent / moves);
    state.counters["cells_changed"] = benchmark::Counter(cellsPerMove);
    state.counters["first_frame_bytes"] = benchmark::Counter(static_cast<double>(firstFrame));
  }
  std::fclose(in);
  std::fclose(out);
}
BENCHMARK(BM_OptionMenuHighlightMove);

}  // namespace
}  // namespace duebook
