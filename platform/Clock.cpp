/*
 * Cuts date and time at fixed positions, so both must have the full width that Clock promises.
 */
#include "platform/Clock.h"

namespace duebook {

std::string ClockStamp(Clock& clock) {
  const std::string date = clock.Date();
  const std::string time = clock.Time();
  return date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2) + "_" +
         time.substr(0, 2) + time.substr(3, 2) + time.substr(6, 2);
}

}  // namespace duebook
