#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace duebook {

// A data file that a report reads and the folder does not hold; what() names it.
class MissingDataFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws MissingDataFile when name is not in the folder, so that a report never creates the
// file that opening it would make.
void RequireDataFile(FileSystem& files, const std::string& name);

// A note on the records a report could not read: "2 bills whose amount due cannot be read,
// left out of the totals: records 3, 17" (noun "bill", what "whose amount due cannot be read"),
// the first twenty records named. None when there are none.
std::vector<std::string> UnreadNote(const std::vector<long>& records, const std::string& noun,
                                    const std::string& what, const std::string& consequence);

}  // namespace duebook
