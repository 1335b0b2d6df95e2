#include "platform/posix/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>

namespace duebook {
namespace {

TEST(SystemClockTest, DateAndTimeHaveTheirFixedFormats) {
  SystemClock clock;
  const std::regex date(R"((0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])-[0-9]{4})");
  const std::regex time(R"(([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9])");
  EXPECT_TRUE(std::regex_match(clock.Date(), date)) << clock.Date();
  EXPECT_TRUE(std::regex_match(clock.Time(), time)) << clock.Time();
}

// Sets the time zone for one scope.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

TEST(SystemClockTest, DateIsTheLocalOne) {
  // Zones 26 hours apart never share a date.
  SystemClock clock;
  std::string west;
  {
    TimeZone zone("WEST+12");
    west = clock.Date();
  }
  TimeZone zone("EAST-14");
  EXPECT_NE(clock.Date(), west);
}

}  // namespace
}  // namespace duebook
