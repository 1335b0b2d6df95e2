#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace duebook {

// The bytes of a print job held until they are worth one write to the device: a check run
// writes a few bytes at a time, over a hundred times a check. What is held goes to the device
// whole and in order at the end of a page (a write that holds a form feed), when a megabyte is
// held, and when the program asks for it (before it records a check as paid). So a job cut
// short by a crash loses at most what followed the last page or recorded check.
class JobBuffer {
 public:
  static constexpr std::size_t kSendBytes = std::size_t{1} << 20;

  // Adds bytes; true when the job should send what is held now. The first bytes of a job go
  // at once, so a device that takes nothing fails at the first write, as it always did.
  bool Add(std::string_view bytes) {
    held_.append(bytes);
    return !started_ || held_.size() >= kSendBytes || bytes.find('\f') != std::string_view::npos;
  }

  // Hands what is held to send, once: it is gone afterwards even when send throws. The room
  // stays for the next piece.
  template <typename Send>
  void SendWith(Send&& send) {
    started_ = true;
    if (held_.empty()) return;
    try {
      send(std::string_view(held_));
    } catch (...) {
      held_.clear();
      throw;
    }
    held_.clear();
  }

 private:
  std::string held_;
  bool started_ = false;
};

}  // namespace duebook
