#include "platform/posix/SystemClock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>

#include "platform/headless/ScopedVariable.h"

namespace duebook {
namespace {

TEST(SystemClockTest, DateAndTimeHaveTheirFixedFormats) {
  SystemClock clock;
  const std::regex date(R"((0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])-[0-9]{4})");
  const std::regex time(R"(([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9])");
  EXPECT_TRUE(std::regex_match(clock.Date(), date)) << clock.Date();
  EXPECT_TRUE(std::regex_match(clock.Time(), time)) << clock.Time();
}

// The clock's date with the time zone set to zone; the zone from before is back after it.
std::string DateIn(SystemClock& clock, const char* zone) {
  std::string date;
  {
    ScopedVariable variable("TZ", zone);
    ::tzset();
    date = clock.Date();
  }
  ::tzset();
  return date;
}

TEST(SystemClockTest, DateIsTheLocalOne) {
  // Zones 26 hours apart never share a date.
  SystemClock clock;
  const std::string west = DateIn(clock, "WEST+12");
  EXPECT_NE(DateIn(clock, "EAST-14"), west);
}

}  // namespace
}  // namespace duebook
