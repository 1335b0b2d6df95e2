/*
 * Runs guide2 on short made-up manuals and on the real part two, checking what it lists, what it
 * prints and where it goes afterwards. Keys are queued before the run and answer the program's
 * waits in order, so each key string follows from the number of screens the text fills. The
 * screens, pauses and printer jobs recorded on the way are examined once the run is over.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "guide/GuideTestSupport.h"

namespace duebook {
namespace {

const std::string kPartTwoEndOptions = "Options: {E}xit to Main Menu; {Q}uit";

TEST(Guide2OptionTest, OnlyYesInOptionDatPrintsPartTwo) {
  const struct {
    const char* name;
    std::optional<std::string> option;  // none: no OPTION.DAT at all
    bool prints;
  } cases[] = {
      {"missing", std::nullopt, false},
      {"listing", std::string("NO \0", 4), false},
      {"lower case", "yes ", false},
      {"empty", "", false},
      {"printing", std::string("YES\0", 4), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Three lines fit on the first screen, so no page pause comes up and the single "E" answers
    // the end options in every case.
    ProgramSession session("guide2",
                           [](Platform& platform) { RunGuide2OnText(platform, ShortManual({3})); });
    if (c.option) session.machine.directory.WriteFile("OPTION.DAT", *c.option);
    session.Type("E");
    ASSERT_TRUE(session.Run());
    EXPECT_EQ(session.machine.devices.printerJobs.size(), c.prints ? 1u : 0u);
    // A missing file and an empty one both compare equal to "": opening creates the file, and
    // nothing is written to it.
    EXPECT_EQ(session.Bytes("OPTION.DAT"), c.option.value_or(""));  // read, never written
    EXPECT_EQ(session.HandOvers(), (std::vector<std::string>{"mainmenu"}));
  }
}

TEST_F(Guide2Test, TheFirstScreenListsTwelveLinesFromRowTenAndLaterOnesSeventeen) {
  UsePages({20, 20});
  // The 40 lines fill three screens: 12, then 17, then the remaining 11. The two blanks answer the
  // two page pauses and "E" the end options.
  Type("  E");
  ASSERT_TRUE(Run());

  ASSERT_GE(Waits().size(), 3u);
  const ScreenModel& first = Waits()[0];
  EXPECT_TRUE(ShowsCentred(first, 24, kPausePrompt));
  EXPECT_TRUE(ShowsCentred(first, 2, kBanner));
  EXPECT_EQ(Trimmed(TextAt(first, 3, 2, 77)), "");  // no title
  EXPECT_EQ(ListedRows(first, 5, 9), std::vector<std::string>(5, ""));
  EXPECT_EQ(ListedRows(first, 10, 21), ShortLines(1, 1, 12));

  const ScreenModel& second = Waits()[1];
  EXPECT_TRUE(ShowsCentred(second, 3, "LIST INSTRUCTIONS"));
  std::vector<std::string> expected = ShortLines(1, 13, 20);
  // Page one's last 8 lines and page two's first 9 make up the 17 rows; the page end between them
  // takes no row.
  for (const std::string& line : ShortLines(2, 1, 9)) expected.push_back(line);
  EXPECT_EQ(ListedRows(second, 5, 21), expected);

  const ScreenModel& last = Waits()[2];
  EXPECT_TRUE(ShowsCentred(last, 24, kPartTwoEndOptions));
  expected = ShortLines(2, 10, 20);
  // Eleven lines remain, so the six rows below them must be empty.
  expected.resize(17);
  EXPECT_EQ(ListedRows(last, 5, 21), expected);
}

TEST_F(Guide2Test, TheEndShowsItsMessageThenItsOptionsAndETakesTheMainMenu) {
  UsePages({3});
  Type("xE");
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> ended = ScreenAtEvent("pause 2000");
  ASSERT_TRUE(ended.has_value());
  EXPECT_TRUE(ShowsCentred(*ended, 24, "End of Instructions."));
  // A single pause, for the end message: the loading message that follows does not wait.
  EXPECT_EQ(machine.events.Events(), (std::vector<std::string>{"bell", "pause 2000"}));
  ASSERT_EQ(Waits().size(), 2u);  // "x" is ignored
  EXPECT_TRUE(ShowsCentred(Waits()[0], 24, kPartTwoEndOptions));
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
  const std::optional<ScreenModel> loading = ScreenAtStartOf("mainmenu");
  ASSERT_TRUE(loading.has_value());
  EXPECT_TRUE(ShowsCentred(*loading, 12, "Loading Main Menu Module"));
  EXPECT_EQ(Trimmed(TextAt(*loading, 2, 1, 80)), "");
}

TEST_F(Guide2Test, QAtAPagePauseLeadsToTheEndOptionsAndQThereEndsTheSystem) {
  UsePages({40});
  // The first "q" stops the listing after 12 of the 40 lines, the second picks {Q}uit; both work
  // in lower case.
  Type("qq");
  ASSERT_TRUE(Run());

  const std::vector<ScreenModel> pauses = Pauses();
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_TRUE(ShowsCentred(pauses[0], 12, "PROGRAM TERMINATED"));
  EXPECT_TRUE(ShowsCentred(pauses[1], 24, "End of Instructions."));
  EXPECT_TRUE(ShowsCentred(Waits().back(), 24, kPartTwoEndOptions));
  EXPECT_TRUE(HandOvers().empty());  // the system ended
}

TEST_F(Guide2Test, PrintingStartsAtOnceAndNumbersThePagesFromEighteen) {
  UsePages({2, 3, 1});
  machine.directory.WriteFile("OPTION.DAT", std::string("YES\0", 4));
  Type("E");
  ASSERT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0], PrintedShortManual(pages));
  EXPECT_EQ(machine.devices.closedJobs, 1);
  // The number shown is that of the page just finished, written after its form feed.
  const std::string at12(9, ' ');  // the label stands at column 12, the number with its blanks
  // Three page ends and the closing form feed give four entries. The first is empty because no
  // number has been shown yet, and the last repeats 20 because the closing feed starts no new
  // page.
  EXPECT_EQ(printer.AtFormFeeds(),
            (std::vector<std::string>{"", at12 + "Printing Page#  18", at12 + "Printing Page#  19",
                                      at12 + "Printing Page#  20"}));
  EXPECT_EQ(Waits().size(), 1u);  // nothing asked before the end options
}

// The real manual, printed: the last page byte for byte, then the end's form feed.
class Guide2ManualTest : public ProgramTest {
 protected:
  Guide2ManualTest() : ProgramTest("guide2", RunGuide2) { WriteConfig(); }
};

TEST_F(Guide2ManualTest, PrintsTheLastPageOfPartTwoAsItStands) {
  // Three bytes, one fewer than the records used in the other tests, must still be read as "YES".
  machine.directory.WriteFile("OPTION.DAT", "YES");
  Type("E");
  ASSERT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  const std::string& job = machine.devices.printerJobs[0];
  const std::string_view text = ManualPartTwo();
  const std::size_t lastPageEnd = text.rfind("\nFF\n");
  // Searching from one place before the last page end finds the one before it; adding 4 skips the
  // newline, "FF" and newline of that mark, to the first character of the last page.
  const std::size_t lastPageStart = text.rfind("\nFF\n", lastPageEnd - 1) + 4;
  std::string expected;
  // The newline at lastPageEnd also ends the page's last line, so the bound is inclusive: a blank
  // last line would start exactly there.
  for (std::size_t at = lastPageStart; at <= lastPageEnd;) {
    const std::size_t end = text.find('\n', at);
    expected += std::string(text.substr(at, end - at)) + "\r\n";
    at = end + 1;
  }
  // The first form feed line belongs to the page end, the second to the end of the text.
  expected += "\f\r\n\f\r\n";
  EXPECT_TRUE(job.ends_with(expected))
      << job.substr(job.size() - std::min(job.size(), expected.size()));
  // Checks the expected text itself, so that a wrongly cut page cannot pass merely by matching the
  // printout.
  EXPECT_NE(expected.find(
                Placed({{1, "Brindlewood"}, {31, "User Instructions"}, {63, "Page 7-3"}}) + "\r\n"),
            std::string::npos);
  // One form feed for each of eleven page ends, and the closing one.
  EXPECT_EQ(std::count(job.begin(), job.end(), '\f'), 12);
}

}  // namespace
}  // namespace duebook
