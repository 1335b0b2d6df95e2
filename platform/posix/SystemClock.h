#pragma once

#include "platform/Clock.h"

namespace duebook {

// The machine's clock in local time.
class SystemClock : public Clock {
 public:
  std::string Date() override;
  std::string Time() override;
};

}  // namespace duebook
