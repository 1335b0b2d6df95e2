#pragma once

#include <string>
#include <string_view>

#include "platform/OutputDevices.h"

namespace duebook {

// An output channel that keeps every byte sent to it, for tests of printed output.
class StringChannel : public OutputChannel {
 public:
  void Write(std::string_view bytes) override { sent.append(bytes); }
  void Close() override {}

  std::string sent;
};

}  // namespace duebook
