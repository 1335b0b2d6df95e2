#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/headless/TempDir.h"

namespace duebook {

// What a data file of a fuzzed session starts as.
enum class SeedKind { kValid, kEmpty, kMissing, kPartial, kJunk };

// The data folder a fuzzed session starts on: each record file valid, empty, missing, partial
// (a torn last record) or junk, drawn at random, and the templates there or not. It keeps what
// it seeded, to check the folder against after the session.
class FuzzDataFolder {
 public:
  FuzzDataFolder(const TempDir& directory, std::mt19937& random);

  // Everything wrong with the folder after a session that ran the programs started: a file
  // left behind by a step cut short, a file that is not a whole number of records, reserved
  // bytes not kept, a bill lost or doubled, a file or record changed that none of those
  // programs changes. Empty when all is well.
  std::vector<std::string> Problems(const std::vector<std::string>& started) const;

  // The kind each record file was seeded as, by name.
  const std::map<std::string, SeedKind>& Kinds() const { return kinds_; }

 private:
  const TempDir& directory_;
  std::map<std::string, SeedKind> kinds_;
  // The bytes seeded, by name; none for a file left missing.
  std::map<std::string, std::optional<std::string>> seeded_;
};

}  // namespace duebook
