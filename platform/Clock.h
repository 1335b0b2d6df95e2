#pragma once

#include <string>

namespace duebook {

// The system date and time.
class Clock {
 public:
  virtual ~Clock() = default;

  // Today as "MM-DD-YYYY" (10 characters, for example "03-15-1990").
  virtual std::string Date() = 0;

  // The time of day as "hh:mm:ss" (8 characters, 24-hour clock).
  virtual std::string Time() = 0;
};

// The clock's date and time as the data folder's dated names begin, in an order that sorts by
// time: "2026-12-23_151204" for 12-23-2026 at 15:12:04.
std::string ClockStamp(Clock& clock);

}  // namespace duebook
