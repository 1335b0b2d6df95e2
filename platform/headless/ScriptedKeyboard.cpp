/*
 * Serves a program's key reads from one queue, checking for an end request before a key is taken.
 */
#include "platform/headless/ScriptedKeyboard.h"

namespace duebook {

void ScriptedKeyboard::Type(std::string_view text) {
  for (char c : text) Press(Key(1, c));
}

void ScriptedKeyboard::ThrowIfEndRequested() const {
  if (endSignal_ != 0) throw SystemEndRequested{endSignal_};
}

Key ScriptedKeyboard::ReadKeyNoWait() {
  ThrowIfEndRequested();
  // Only the front key counts: one typed ahead behind a plain key stays unseen until WaitKey takes
  // that one.
  if (script_.empty() || !script_.front().typedAhead) return "";
  Key key = script_.front().key;
  script_.pop_front();
  return key;
}

Key ScriptedKeyboard::WaitKey() {
  // Recorded before either throw, so the last screen is kept even when the run ends here.
  screensAtWaits_.push_back(screen_);
  ThrowIfEndRequested();
  if (script_.empty()) {
    throw ScriptExhausted("the program waits for a key the script does not hold; screen:\n" +
                          screen_.Text());
  }
  Key key = script_.front().key;
  script_.pop_front();
  return key;
}

Key ScriptedKeyboard::ReadKeyDuringRun() {
  return ReadKeyNoWait();
}

}  // namespace duebook
