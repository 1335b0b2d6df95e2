#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace duebook {

// The bytes of a print job held until they are worth one write to the device: a check run
// writes a few bytes at a time, over a hundred times a check. The job's bytes still reach the
// device whole and in order; a job cut short loses only what was held.
class JobBuffer {
 public:
  static constexpr std::size_t kSendBytes = std::size_t{1} << 16;

  // Adds bytes; true when the job should send what is held now. The first bytes of a job go
  // at once, so a device that takes nothing fails at the first write, as it always did.
  bool Add(std::string_view bytes) {
    held_.append(bytes);
    return !started_ || held_.size() >= kSendBytes;
  }

  // What is held, taken away: the job sends it once and never again, even when the send fails.
  std::string Take() {
    started_ = true;
    return std::exchange(held_, {});
  }

 private:
  std::string held_;
  bool started_ = false;
};

}  // namespace duebook
