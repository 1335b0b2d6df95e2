#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "guide/GuideTestSupport.h"

namespace duebook {
namespace {

const std::string kPartOneEndOptions = "Options: {L}load Part Two; {E}xit to Menu";

TEST_F(Guide1Test, TheMenuOffersItsThreeItemsAndItsQuitReturnsToTheMainMenu) {
  UsePages({3});
  Type("3");
  ASSERT_TRUE(Run());

  ASSERT_FALSE(Waits().empty());
  const ScreenModel& menu = Waits()[0];
  EXPECT_TRUE(ShowsCentred(menu, 3, "Duebook Vers. 5.04"));
  EXPECT_TRUE(ShowsCentred(menu, 24, "Choose from one of the above items"));
  for (const char* item : {"List Instructions", "Print Instructions", "QUIT - Return to Main Menu"})
    EXPECT_TRUE(Shows(menu, item)) << item;

  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
  const std::optional<ScreenModel> loading = ScreenAtStartOf("mainmenu");
  ASSERT_TRUE(loading.has_value());
  EXPECT_TRUE(ShowsCentred(*loading, 12, "Loading Main Menu"));
  EXPECT_EQ(EventsFromWhenShown(12, CentredColumn("Loading Main Menu"), "Loading Main Menu"),
            (std::vector<std::string>{"pause 2000"}));
  EXPECT_EQ(OptionBytes(), "");  // opened, so created, and never written
}

TEST_F(Guide1Test, ListingShowsSeventeenLinesAScreenAndPassesOverThePageEnds) {
  UsePages({10, 10, 5});
  Type("1");
  Press(keys::Down);  // a key of any kind goes on
  Type("xE3");        // keys other than L and E are ignored at the end

  ASSERT_TRUE(Run());
  const std::optional<ScreenModel> first = WaitShowing(kPausePrompt);
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(ShowsCentred(*first, 24, kPausePrompt));
  EXPECT_EQ(Trimmed(TextAt(*first, 3, 2, 77)), "");  // the first screen has no title
  std::vector<std::string> expected = ShortLines(1, 1, 10);
  for (const std::string& line : ShortLines(2, 1, 7)) expected.push_back(line);
  EXPECT_EQ(ListedRows(*first, 5, 21), expected);

  const std::optional<ScreenModel> last = WaitShowing(kPartOneEndOptions);
  ASSERT_TRUE(last.has_value());
  EXPECT_TRUE(ShowsCentred(*last, 24, kPartOneEndOptions));
  EXPECT_TRUE(ShowsCentred(*last, 3, "LIST INSTRUCTIONS"));
  EXPECT_TRUE(ShowsCentred(*last, 2, kBanner));
  expected = ShortLines(2, 8, 10);
  for (const std::string& line : ShortLines(3, 1, 5)) expected.push_back(line);
  expected.resize(17);  // rows below the last line stay empty
  EXPECT_EQ(ListedRows(*last, 5, 21), expected);

  const std::optional<ScreenModel> ended = ScreenAtEvent("pause 2000");
  ASSERT_TRUE(ended.has_value());
  EXPECT_TRUE(ShowsCentred(*ended, 24, "End of Instructions, Part One"));
  EXPECT_EQ(machine.events.Events(),
            (std::vector<std::string>{"bell", "pause 2000", "pause 2000"}));  // then quit
  // "E" went back to the menu, whose item 3 left for the main menu.
  EXPECT_TRUE(Shows(Waits().back(), "List Instructions"));
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
  EXPECT_EQ(OptionBytes(), std::string("NO \0", 4));
}

TEST_F(Guide1Test, QAtAPagePauseReturnsToTheMenuInEitherCase) {
  UsePages({30});
  Type("1q1Q3");
  ASSERT_TRUE(Run());

  const std::vector<ScreenModel> pauses = Pauses();
  ASSERT_EQ(pauses.size(), 3u);  // two terminations, then the loading message
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(ShowsCentred(pauses[static_cast<std::size_t>(i)], 12, "PROGRAM TERMINATED"));
    EXPECT_EQ(Trimmed(TextAt(pauses[static_cast<std::size_t>(i)], 2, 1, 80)), "");  // cleared
  }
  int menus = 0;
  for (const ScreenModel& screen : Waits()) menus += Shows(screen, "Print Instructions") ? 1 : 0;
  EXPECT_EQ(menus, 3);
  EXPECT_FALSE(WaitShowing(kPartOneEndOptions).has_value());
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
}

TEST_F(Guide1Test, LAtTheEndLoadsPartTwo) {
  UsePages({3});
  Type("1L");
  ASSERT_TRUE(Run());

  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"guide2"}));
  const std::optional<ScreenModel> loading = ScreenAtStartOf("guide2");
  ASSERT_TRUE(loading.has_value());
  EXPECT_EQ(Trimmed(TextAt(*loading, 12, 1, 80)), Placed({{12, "Loading Instructions, Part Two"}}));
  EXPECT_EQ(Trimmed(TextAt(*loading, 2, 1, 80)), "");  // on a cleared screen
  EXPECT_EQ(OptionBytes(), std::string("NO \0", 4));
  EXPECT_TRUE(machine.devices.printerJobs.empty());
}

TEST_F(Guide1Test, PrintingSendsEveryPageWithAFormFeedAndOneMoreAtTheEnd) {
  UsePages({3, 2, 4});
  Type("2");
  ASSERT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0], PrintedShortManual(pages));
  EXPECT_EQ(machine.devices.closedJobs, 1);
  ASSERT_TRUE(printer.atFirstWrite.has_value());
  EXPECT_TRUE(ShowsCentred(*printer.atFirstWrite, 12, "Data now going to print device...."));
  EXPECT_TRUE(ShowsCentred(*printer.atFirstWrite, 2, kBanner));
  // The number shown is that of the page about to be printed: 2 to 4 for three pages, and the
  // form feed at the end leaves the last one standing.
  EXPECT_EQ(printer.AtFormFeeds(),
            (std::vector<std::string>{"Printing Page  2", "Printing Page  3", "Printing Page  4",
                                      "Printing Page  4"}));
  EXPECT_EQ(OptionBytes(), std::string("YES\0", 4));
  // Part two follows at once, without a question.
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"guide2"}));
  EXPECT_EQ(Waits().size(), 1u);
}

TEST_F(Guide1Test, PrintingAfterAListingToTheEndStartsFromTheFirstLine) {
  UsePages({20});
  Type("1 E2");
  ASSERT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0], PrintedShortManual(pages));
  EXPECT_EQ(OptionBytes(), std::string("YES\0", 4));
}

TEST_F(Guide1Test, APrinterFailureEndsTheProgramInItsErrorTrap) {
  UsePages({3, 3});
  machine.devices.FailPrinter(ErrorCode::OutOfPaper, 30);
  Type("2\r");
  ASSERT_TRUE(Run());

  EXPECT_TRUE(HandOvers().empty());
  EXPECT_TRUE(WaitShowing("An error has occurred.  It is error number  27").has_value());
  EXPECT_EQ(machine.devices.printerJobs[0], PrintedShortManual(pages).substr(0, 30));
}

// Both programs take their colours from CONFIG.DAT, opened with the configuration record's
// length: blue on white with the colour setting on, bright white on black without.
TEST(GuideColoursTest, TheMenuAndTheListingFollowTheColourSetting) {
  using ProgramRun = void (*)(Platform&);
  for (const auto& [program, run] :
       {std::pair<const char*, ProgramRun>{"guide1", RunGuide1}, {"guide2", RunGuide2}}) {
    for (const auto& [colour, colours] :
         {std::pair{"YES", std::pair{1, 7}}, std::pair{"NO ", std::pair{15, 0}}}) {
      SCOPED_TRACE(std::string(program) + " " + colour);
      ProgramSession session(program, run);
      session.WriteConfig(colour);
      session.Type("1q3E");
      session.Run();
      const std::optional<ScreenModel> listed = session.WaitShowing("Press ANY KEY");
      ASSERT_TRUE(listed.has_value());
      EXPECT_EQ(ColoursAt(*listed, 2, 40), colours);
      EXPECT_EQ(ColoursAt(*listed, 12, 40), colours);
    }
  }
}

// The real manual, printed: the first page byte for byte, and a form feed after each of the
// sixteen pages and one more at the end.
class Guide1ManualTest : public ProgramTest {
 protected:
  Guide1ManualTest() : ProgramTest("guide1", RunGuide1) { WriteConfig(); }
};

TEST_F(Guide1ManualTest, PrintsTheFirstPageOfPartOneAsItStands) {
  Type("2");
  ASSERT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  const std::string& job = machine.devices.printerJobs[0];
  const std::string_view text = ManualPartOne();
  const std::string firstPage = std::string(text.substr(0, text.find("\nFF\n") + 1));
  std::string expected;
  for (std::size_t at = 0; at < firstPage.size();) {
    const std::size_t end = firstPage.find('\n', at);
    expected += firstPage.substr(at, end - at) + "\r\n";
    at = end + 1;
  }
  expected += "\f\r\n";
  EXPECT_EQ(job.substr(0, expected.size()), expected);
  EXPECT_EQ(job.substr(0, job.find("\r\n")),
            Placed({{1, "Brindlewood"}, {31, "User Instructions"}, {63, "Page I-1"}}));
  EXPECT_EQ(std::count(job.begin(), job.end(), '\f'), 17);
  EXPECT_TRUE(job.ends_with("\r\n\f\r\n\f\r\n"));
}

}  // namespace
}  // namespace duebook
