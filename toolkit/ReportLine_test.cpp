#include "toolkit/ReportLine.h"

#include <gtest/gtest.h>

#include <string>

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

// A line kept for a whole run and laid out again gives each line as a fresh one does: a short
// line after a long one, and one pulled back or cut after one that fit.
TEST(ReportLineTest, ALineLaidOutAgainInTheSameRoomIsTheNewLineAlone) {
  std::string line;
  EXPECT_EQ(LayOut(line, {{1, "ABCDEFGHIJ"}, {14, "12.50"}}), "ABCDEFGHIJ   12.50");
  EXPECT_EQ(LayOut(line, {{3, "AB"}}), "  AB");
  EXPECT_EQ(LayOut(line, {{1, "NAME      "}, {12, "DATE"}, {17, "%$12345.00"}}, 22),
            "NAME   DATE %$12345.00");
  EXPECT_EQ(LayOut(line, {{1, "ABCDEF"}, {4, "GHIJ"}}, 8), "ABCDEF G");
  EXPECT_EQ(line, "ABCDEF G") << "the view and the line differ";
}

TEST(ReportLineTest, ALineWithALastColumnIsPulledBackRatherThanRunPastIt) {
  struct Case {
    const char* name;
    std::string laidOut;
    std::string expected;
  };
  const Case cases[] = {
      {"a line that fits is laid out as without a last column",
       LaidOut({{1, "AB  "}, {6, "12.50"}}, 10), "AB   12.50"},
      {"the last text ends at the last column, its neighbour keeps a blank",
       LaidOut({{1, "AB"}, {6, "CD"}, {9, "%$1234.00"}}, 15), "AB CD %$1234.00"},
      {"pulled back over the blanks that pad a field",
       LaidOut({{1, "NAME      "}, {12, "DATE"}, {17, "%$12345.00"}}, 22),
       "NAME   DATE %$12345.00"},
      {"no text moves left of the first one's column", LaidOut({{3, "AB"}, {6, "%$1.00"}}, 10),
       "  AB %$1.0"},
      {"texts that cannot fit even so are cut at the last column",
       LaidOut({{1, "ABCDEF"}, {4, "GHIJ"}}, 8), "ABCDEF G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.laidOut, c.expected);
  }
}

}  // namespace
}  // namespace duebook
