/*
 * Draws a random key sequence in which ordinary answers are common and odd input is rare.
 * RandomKeys adds one draw at a time, or a burst of them marked as typed ahead, until it has
 * enough keys. All choices come from the caller's generator, so the same state gives the same
 * keys, and a change to a weight, a table or the order of draws changes the sequences.
 */
#include "app/testing/FuzzKeys.h"

#include <string>

namespace duebook {
namespace {

// Typed key by key; "yyy" and "9Y" have no Enter, so they suit questions answered by single keys.
const char* const kPhrases[] = {"YES\r",   "yes\r", "yyy", "9Y",   "04/01/90\r", "123.45\r",
                                "V0001\r", "1\r",   "0\r", "-5\r", "99999999\r"};

Key RandomExtendedKey(std::mt19937& random) {
  const Key extended[] = {
      keys::Up,          keys::Down,         keys::Left,         keys::Right,       keys::Home,
      keys::End,         keys::PageUp,       keys::PageDown,     keys::Insert,      keys::Delete,
      keys::Function(1), keys::Function(10), keys::Function(12), keys::Extended(15)};
  return extended[std::uniform_int_distribution<std::size_t>(0, std::size(extended) - 1)(random)];
}

// Both bounds can be drawn.
Key RandomCharacter(std::mt19937& random, int low, int high) {
  return Key(1, static_cast<char>(std::uniform_int_distribution<int>(low, high)(random)));
}

// One key or a few of one kind, drawn by the kind's weight.
void AddRandomKeys(std::mt19937& random, std::vector<FuzzKey>& keys, bool typedAhead) {
  auto add = [&](const Key& key) { keys.push_back({key, typedAhead}); };
  // The limits below are cumulative: a draw of 45 is past 37 and under 52, so Enter has 15 chances
  // in 100. The final branch takes 85 to 99.
  const int kind = std::uniform_int_distribution<int>(0, 99)(random);
  if (kind < 25) {
    add(RandomCharacter(random, '1', '9'));
  } else if (kind < 37) {
    add(Key(1, "YNyn"[std::uniform_int_distribution<int>(0, 3)(random)]));
  } else if (kind < 52) {
    add(keys::Enter);
  } else if (kind < 57) {
    add(keys::Escape);
  } else if (kind < 61) {
    add(keys::Backspace);
  } else if (kind < 71) {
    add(RandomExtendedKey(random));
  } else if (kind < 79) {
    add(RandomCharacter(random, ' ', '~'));
  } else if (kind < 82) {
    add(RandomCharacter(random, 1, 255));
  } else if (kind < 85) {
    // One draw here adds 21 to 121 keys, counting the Enter.
    for (int n = std::uniform_int_distribution<int>(20, 120)(random); n > 0; --n) {
      add(RandomCharacter(random, ' ', '~'));
    }
    add(keys::Enter);
  } else {
    const std::string phrase =
        kPhrases[std::uniform_int_distribution<std::size_t>(0, std::size(kPhrases) - 1)(random)];
    for (char c : phrase) add(Key(1, c));
  }
}

}  // namespace

std::vector<FuzzKey> RandomKeys(std::mt19937& random, std::size_t count) {
  std::vector<FuzzKey> keys;
  // Checked between rounds, so the last line, phrase or burst is finished and the result may be
  // longer than count.
  while (keys.size() < count) {
    // One round in 30 is a burst of 3 to 20 draws, each of which may add several keys.
    if (std::uniform_int_distribution<int>(0, 29)(random) == 0) {
      for (int n = std::uniform_int_distribution<int>(3, 20)(random); n > 0; --n) {
        AddRandomKeys(random, keys, true);
      }
    } else {
      AddRandomKeys(random, keys, false);
    }
  }
  return keys;
}

}  // namespace duebook
