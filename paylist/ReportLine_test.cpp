#include "paylist/ReportLine.h"

#include <gtest/gtest.h>

namespace duebook {
namespace {

TEST(ReportLineTest, TextsStandAtTheirColumnsUnlessTheOneBeforeReachesIt) {
  EXPECT_EQ(LaidOut({{3, "AB"}, {7, "C"}}), "  AB  C");
  // Ending right before the next column leaves no blank, as fixed-width fields do.
  EXPECT_EQ(LaidOut({{1, "ABC"}, {4, "D"}}), "ABCD");
  // A text past the next column pushes it along by one blank; a later text stands at its own
  // column again once there is room.
  EXPECT_EQ(LaidOut({{1, "ABCDE"}, {4, "F"}, {8, "G"}, {11, "H"}}), "ABCDE FG  H");
  EXPECT_EQ(LaidOut({}), "");
}

}  // namespace
}  // namespace duebook
