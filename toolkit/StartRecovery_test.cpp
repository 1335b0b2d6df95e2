#include "toolkit/StartRecovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

class UnrecordedChecksTest : public ::testing::Test {
 protected:
  // The screen as it waited for its key.
  ScreenModel Shown(const std::vector<std::string>& checkNumbers) {
    machine.keyboard.Type(" ");
    ShowUnrecordedChecks(console, checkNumbers);
    return machine.keyboard.ScreensAtWaits().back();
  }

  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kCheckRun)};
};

// Checks in a row are named as one range, each range in the order of the run.
TEST_F(UnrecordedChecksTest, ChecksInARowAreNamedAsARange) {
  const ScreenModel screen =
      Shown({" 500  ", " 501  ", " 502  ", " 510  ", " 600.5", " 601.5", "123456"});
  EXPECT_TRUE(ShowsCentred(screen, 3, "CHECK RUN CUT SHORT"));
  EXPECT_EQ(TextAt(screen, 9, 5, 33), "500-502  510  600.5-601.5  123456");
  EXPECT_TRUE(ShowsCentred(screen, 24, "Press any key to continue -->"));
}

// More ranges than the rows hold end in a last row that says there are more.
TEST_F(UnrecordedChecksTest, RangesBeyondTheRowsEndInAndMore) {
  std::vector<std::string> every;
  for (int n = 500; n < 1000; n += 2) every.push_back(" " + std::to_string(n) + "  ");
  const ScreenModel screen = Shown(every);
  EXPECT_EQ(TextAt(screen, 9, 5, 8), "500  502");
  EXPECT_EQ(TextAt(screen, 17, 5, 9), "and more ");
  EXPECT_EQ(TextAt(screen, 19, 5, 10), "Their bill");
}

}  // namespace
}  // namespace duebook
