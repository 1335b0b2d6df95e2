#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace duebook {

// A data folder that cannot be made or used; what() says which and why.
class UnusableDataFolder : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data folder of a start of "duebook", by its one rule: the folder given with --data, else
// $DUEBOOK_DATA when it is set and not empty, else "duebook" in the home folder ($HOME, or the
// user's entry in the password file when HOME is not set).
std::string ChooseDataFolder(const std::optional<std::string>& given);

// Makes the folder, with the folders above it, when it is not there, and puts in the empty
// templates that are missing, so that a first start has what the programs' erase copies.
// UnusableDataFolder when a file stands at its place or it cannot be made or written.
void MakeDataFolder(const std::string& folder);

}  // namespace duebook
