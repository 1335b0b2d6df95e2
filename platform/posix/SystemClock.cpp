/*
 * Formats the local time, read anew at each call, so a Date and a Time asked for around midnight
 * can belong to different days.
 */
#include "platform/posix/SystemClock.h"

#include <ctime>

namespace duebook {
namespace {

std::string NowAs(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // The longer format needs 11 bytes with its terminator.
  char text[32];
  std::size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

}  // namespace

std::string SystemClock::Date() {
  return NowAs("%m-%d-%Y");
}

std::string SystemClock::Time() {
  return NowAs("%H:%M:%S");
}

}  // namespace duebook
