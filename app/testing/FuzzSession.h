#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/FuzzDataFolder.h"
#include "app/testing/FuzzKeys.h"
#include "platform/headless/HeadlessPlatform.h"

namespace duebook {

// One random session of the whole system: a seeded data folder, random keys, the main menu or
// one program started directly. The keystroke fuzzer checks it; the session digest compares
// its every output between two builds.
struct FuzzSession {
  std::unique_ptr<HeadlessPlatform> machine;
  std::unique_ptr<FuzzDataFolder> folder;
  std::vector<FuzzKey> keys;
  std::string first;
  bool ended = false;         // the system ended, rather than running out of keys
  bool stopsTakingKeys = false;
  std::string exception;      // what an exception that no program catches said
};

// Sounds, pauses, printed writes and lines on the monitor allowed between two key waits: far more
// than any run over the seeded files makes. Past it the user presses Escape, which stops every long
// run (a thousand blank checks asked for); past it once more the session is a loop that no longer
// takes keys.
inline constexpr long kWorkBetweenKeys = 20000;

// Session index of seed: the same folder, keys and first program on every build.
FuzzSession RunFuzzSession(std::uint32_t seed, long index);

}  // namespace duebook
