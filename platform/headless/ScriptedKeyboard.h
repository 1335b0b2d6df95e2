#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/Keyboard.h"
#include "platform/ScreenModel.h"

namespace duebook {

// Thrown when a program waits for a key that the script does not hold: the test fails with
// the screen as it stood, instead of hanging.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keys scripted by a test. A key pressed with Press (or each byte of a text given to Type)
// reaches the next WaitKey; one given to TypeAhead was already pending, so ReadKeyNoWait sees it
// too (and discards it if the program flushes the keyboard), and so does ReadKeyDuringRun.
// RequestEnd stands for a signal: from then on every read raises SystemEndRequested.
class ScriptedKeyboard : public Keyboard {
 public:
  // screen: shown in the failure message when the script runs out.
  explicit ScriptedKeyboard(const ScreenModel& screen) : screen_(screen) {}

  void Press(const Key& key) { script_.push_back({key, false}); }
  // Each byte of text as one key ("\r" is Enter).
  void Type(std::string_view text);
  void TypeAhead(const Key& key) { script_.push_back({key, true}); }

  // Called from within a run (a printer hook, say): a key typed at this moment, ahead of every
  // key still scripted and seen by ReadKeyNoWait; or an end request as SIGTERM would make one.
  void TypeNow(const Key& key) { script_.push_front({key, true}); }
  void RequestEnd(int signalNumber) { endSignal_ = signalNumber; }

  Key ReadKeyNoWait() override;
  Key WaitKey() override;
  Key ReadKeyDuringRun() override;

  std::size_t Remaining() const { return script_.size(); }

  // The screen as it stood at every WaitKey, in order: what the user saw at each question.
  const std::vector<ScreenModel>& ScreensAtWaits() const { return screensAtWaits_; }

 private:
  struct ScriptedKey {
    Key key;
    bool typedAhead;
  };
  void ThrowIfEndRequested() const;

  const ScreenModel& screen_;
  int endSignal_ = 0;
  std::deque<ScriptedKey> script_;
  std::vector<ScreenModel> screensAtWaits_;
};

}  // namespace duebook
