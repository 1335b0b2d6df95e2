#include "platform/BellSpeaker.h"

#include <gtest/gtest.h>

#include <vector>

namespace duebook {
namespace {

// The bell's rings and the waits asked for, in order: 0 for a ring, the seconds for a wait.
struct BellOnly {
  std::vector<double> events;
  BellSpeaker speaker{[this] { events.push_back(0); },
                      [this](double seconds) { events.push_back(seconds); }};
};

TEST(BellSpeakerTest, EachToneRingsOnceAndWaitsItsLengthUpToAQuarterSecond) {
  const struct {
    double ticks;
    std::vector<double> events;
  } cases[] = {
      {2, {0, 2 / 18.2}},  // the main menu's alert beep keeps its length
      {4.55, {0, 0.25}},   // a quarter of a second exactly
      {5, {0, 0.25}},
      {300, {0, 0.25}},  // the check program's low tone: 16 seconds on a PC speaker
      {0, {0}},
  };
  for (const auto& c : cases) {
    BellOnly bell;
    bell.speaker.Tone(100, c.ticks);
    ASSERT_EQ(bell.events.size(), c.events.size()) << c.ticks << " ticks";
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      EXPECT_NEAR(bell.events[i], c.events[i], 1e-9) << c.ticks << " ticks, event " << i;
    }
  }
}

TEST(BellSpeakerTest, TheBellRingsWithoutWaiting) {
  BellOnly bell;
  bell.speaker.Bell();
  EXPECT_EQ(bell.events, std::vector<double>{0});
}

}  // namespace
}  // namespace duebook
