#pragma once

#include <string>
#include <string_view>

#include "platform/OutputDevices.h"

namespace duebook {

// An output channel that keeps every byte sent to it, for tests of printed output; as the
// screen does, it takes no printer codes when asked not to.
class StringChannel : public OutputChannel {
 public:
  explicit StringChannel(bool takesCodes = true) : takesCodes_(takesCodes) {}
  void Write(std::string_view bytes) override { sent.append(bytes); }
  void Close() override {}
  bool TakesPrinterCodes() const override { return takesCodes_; }

  std::string sent;

 private:
  bool takesCodes_;
};

}  // namespace duebook
