/*
 * Drives PageCounter alone and then a ReportRun printing on a headless machine. The counter tests
 * fill pages line by line or several lines at once and compare where each page ends. The run test
 * prints six lines and compares the bytes of the job, so the place of each form feed is checked
 * too.
 */
#include "toolkit/ReportRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "toolkit/Console.h"

namespace duebook {
namespace {

// The lines counted on each page until it is full, over three pages.
std::vector<int> LinesOfEachPage(PageCounter pages) {
  std::vector<int> counted;
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(pages.page, page);
    int lines = 0;
    // The limit of 100 ends the loop when a page never fills, so a broken counter fails the test
    // instead of hanging it.
    do {
      EXPECT_EQ(pages.linesOnPage, lines);
      ++lines;
    } while (!pages.Count() && lines < 100);
    counted.push_back(lines);
    pages.NewPage();
  }
  return counted;
}

TEST(PageCounterTest, TheFirstPageHoldsWhatItsHeadLeavesAndLaterPagesWhatABreakLeaves) {
  struct Case {
    const char* name;
    PageCounter pages;
    std::vector<int> lines;
  };
  // A page takes its length less the lines it starts with: 21 - 5 = 16 on the first page and 21 -
  // 6 = 15 on the later ones.
  const Case cases[] = {
      {"same head on every page", {.length = 60, .lines = 5, .linesAfterBreak = 5}, {55, 55, 55}},
      {"a break leaves one line less",
       {.length = 21, .lines = 5, .linesAfterBreak = 6},
       {16, 15, 15}},
      {"a later start on the first page",
       {.length = 22, .lines = 10, .linesAfterBreak = 5},
       {12, 17, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LinesOfEachPage(c.pages), c.lines);
  }
}

TEST(PageCounterTest, LinesCountedTogetherFillAPageAtOrPastItsLength) {
  PageCounter pages{.length = 10, .lines = 2, .linesAfterBreak = 2};
  EXPECT_FALSE(pages.Count(7));
  EXPECT_TRUE(pages.Count(3));  // 12: past the length
  // 7 + 3, without the two lines the page started with.
  EXPECT_EQ(pages.linesOnPage, 10);
  pages.NewPage();
  EXPECT_EQ(pages.lines, 2);
  // 2 + 8 = 10 reaches the length exactly, which is full as well.
  EXPECT_TRUE(pages.Count(8));
}

TEST(ReportRunTest, AFullPrintedPageEndsWithAFormFeedOnALineOfItsOwn) {
  HeadlessPlatform machine;
  Console console(machine.platform, ProgramSettingsFor(Program::kPayList));
  ReportRun run{.console = console, .paperPages = {.length = 4, .lines = 1, .linesAfterBreak = 2}};
  EXPECT_FALSE(run.Printing());
  run.OpenPrintJob(PrintJobKind::kReport);
  ASSERT_TRUE(run.Printing());
  std::vector<int> headsAt;
  for (int line = 1; line <= 6; ++line) {
    run.paper->Line(std::to_string(line));
    if (run.CountPrinted()) headsAt.push_back(line);
  }
  run.channel->Close();
  EXPECT_EQ(headsAt, (std::vector<int>{3, 5}));
  EXPECT_EQ(run.paperPages.page, 3);
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0], "1\r\n2\r\n3\r\n\f\r\n4\r\n5\r\n\f\r\n6\r\n");
}

}  // namespace
}  // namespace duebook
