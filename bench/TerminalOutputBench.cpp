// What one highlight move of the option menu costs at the terminal: the bytes sent beside the
// cells that changed, for the real main menu on an xterm-256color pseudo-terminal.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "bench/BenchSize.h"
#include "mainmenu/MainMenuProgram.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/terminal/Terminal.h"
#include "platform/terminal/testing/PseudoTerminal.h"

namespace duebook {
namespace {

using namespace std::chrono_literals;

int CellsChanged(const ScreenModel& before, const ScreenModel& after) {
  int changed = 0;
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    for (int column = 1; column <= ScreenModel::kColumns; ++column) {
      if (before.At(row, column) != after.At(row, column)) ++changed;
    }
  }
  return changed;
}

// Counts what the user's side of the pseudo-terminal receives, on its own thread so that the
// terminal never blocks on a full pseudo-terminal.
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

// The user: presses Down once per benchmark iteration, then quits. Each key wait presents the
// screen, so what the terminal sends between two waits is exactly one move.
class MovingKeyboard : public Keyboard {
 public:
  MovingKeyboard(Terminal& terminal, ScreenModel& screen, ByteCounter& counter,
                 benchmark::State& state)
      : terminal_(terminal), screen_(screen), counter_(counter), state_(state) {}

  Key ReadKeyNoWait() override { return ""; }
  Key ReadKeyDuringRun() override { return ""; }

  Key WaitKey() override {
    terminal_.Present();
    if (quitting_) return "Y";
    if (!previous_) {
      firstFrameBytes = counter_.Settled();
    } else {
      cellsChanged += CellsChanged(*previous_, screen_);
    }
    previous_ = screen_;
    if (state_.KeepRunning()) return keys::Down;
    bytesAfterMoves = counter_.Settled();
    quitting_ = true;
    return "9";
  }

  std::size_t firstFrameBytes = 0;
  std::size_t bytesAfterMoves = 0;
  long cellsChanged = 0;

 private:
  Terminal& terminal_;
  ScreenModel& screen_;
  ByteCounter& counter_;
  benchmark::State& state_;
  std::optional<ScreenModel> previous_;
  bool quitting_ = false;
};

void BM_OptionMenuHighlightMove(benchmark::State& state) {
  PseudoTerminal pty(25, 80);
  ByteCounter counter(pty);
  std::FILE* in = fdopen(dup(pty.Slave()), "r");
  std::FILE* out = fdopen(dup(pty.Slave()), "w");
  {
    // Everything but the screen, the keys and the terminal is the headless machine's, so the
    // quit pause does not sleep.
    HeadlessPlatform machine;
    machine.registry.Add("mainmenu", RunMainMenu);
    Terminal terminal(machine.screen, TerminalSettings{in, out, "xterm-256color"});
    MovingKeyboard keyboard(terminal, machine.screen, counter, state);
    Platform platform{machine.screen, keyboard,        terminal,      machine.idle,
                      machine.clock,  machine.devices, machine.files, machine.launcher};
    machine.launcher.Run(platform, "mainmenu");

    const auto moves = static_cast<double>(state.iterations());
    state.counters["bytes_sent"] =
        static_cast<double>(keyboard.bytesAfterMoves - keyboard.firstFrameBytes) / moves;
    state.counters["cells_changed"] = static_cast<double>(keyboard.cellsChanged) / moves;
    state.counters["first_frame_bytes"] = static_cast<double>(keyboard.firstFrameBytes);
  }
  std::fclose(in);
  std::fclose(out);
}
BENCHMARK(BM_OptionMenuHighlightMove)->Iterations(200)->Apply(OnceInASmallRun);

}  // namespace
}  // namespace duebook
