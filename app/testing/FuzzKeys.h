#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "platform/Keyboard.h"

namespace duebook {

// One key of a fuzzed session: waited for, or already typed ahead (a burst).
struct FuzzKey {
  Key key;
  bool typedAhead = false;
};

// About count random keys as a person might hit them, and then some: menu digits, Y and N,
// Enter, Backspace, Escape, extended keys, any character, lines longer than any field, words
// that get past the erase questions, and bursts typed ahead.
std::vector<FuzzKey> RandomKeys(std::mt19937& random, std::size_t count);

}  // namespace duebook
