#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/OutputDevices.h"

namespace duebook {

// A print job whose bytes are held until they are worth one write to its device: a check run
// writes a few bytes at a time, over a hundred times a check. What is held goes to the device
// whole and in order at the end of a page (a write that holds a form feed), when a megabyte is
// held, and when the program asks for it (before it records a check as paid). So a job cut
// short by a crash loses at most what followed the last page or recorded check. The first bytes
// of a job go at once, so a device that takes nothing fails at the first write, as it always
// did.
class BufferedJob : public OutputChannel {
 public:
  static constexpr std::size_t kSendBytes = std::size_t{1} << 20;

  void Write(std::string_view bytes) final {
    held_.append(bytes);
    if (!started_ || held_.size() >= kSendBytes || bytes.find('\f') != std::string_view::npos) {
      Send();
    }
  }
  void WaitUntilSent() final { Send(); }

 protected:
  // Writes what is held, if anything, through WriteWhole, once: it is gone afterwards even
  // when WriteWhole throws. The room stays for the next piece.
  void Send() {
    started_ = true;
    if (held_.empty()) return;
    try {
      WriteWhole(held_);
    } catch (...) {
      held_.clear();
      throw;
    }
    held_.clear();
  }

 private:
  // Writes bytes to the device whole, or throws PlatformError.
  virtual void WriteWhole(std::string_view bytes) = 0;

  std::string held_;
  bool started_ = false;
};

}  // namespace duebook
