#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/Keyboard.h"

namespace duebook {

// Turns what a terminal's keyboard sends, character by character, into DOS keys. An escape
// sequence (CSI or SS3) is read whole, up to its final byte or until the Escape delay passes
// without more of it, and becomes one key, or nothing when the sequence is none of the keys
// the system knows. An Escape that nothing of a sequence follows is the Escape key.
class KeyDecoder {
 public:
  // Takes the next character the terminal sent (a Unicode code point).
  void Feed(char32_t character);
  // The Escape delay has passed without a character: a sequence begun ends as it stands.
  void DelayPassed();
  // While a sequence has begun, its next character is awaited only for the Escape delay.
  bool InSequence() const { return !sequence_.empty(); }
  // The oldest key decoded and not yet taken.
  std::optional<Key> TakeKey();

 private:
  void EndSequence();

  std::string sequence_;  // what has been read of a sequence, from its Escape on
  std::deque<Key> keys_;
};

}  // namespace duebook
