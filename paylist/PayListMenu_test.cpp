/*
 * Walks the two menus by key and checks their titles, colours and items, and which program each
 * way out starts. Sessions that need different keys or end in different programs are run one by
 * one inside a loop, each with its own configuration.
 */
#include <optional>
#include <string>
#include <vector>

#include "paylist/PayListTestSupport.h"

namespace duebook {
namespace {

TEST_F(PayListTest, TheFirstMenuHandsOverWithItsLoadingMessages) {
  struct Case {
    const char* item;
    const char* program;
    std::string loading;
  };
  const Case cases[] = {
      {"2", "histfile", "Loading Module Two"},
      {"3", "vendfile", "Loading Module Three"},
      {"4", "mainmenu", "Loading Main Menu Module"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    ProgramSession session("paylist", RunPayList);
    session.WriteConfig("YES");
    // One key is enough, as the item itself ends the program.
    session.Type(c.item);
    ASSERT_TRUE(session.Run());
    EXPECT_EQ(session.HandOvers(), (std::vector<std::string>{c.program}));
    const std::optional<ScreenModel> loading = session.ScreenAtStartOf(c.program);
    ASSERT_TRUE(loading.has_value());
    EXPECT_TRUE(ShowsCentred(*loading, 12, c.loading));
    const ScreenModel& menu = session.Waits().at(0);
    EXPECT_TRUE(ShowsCentred(menu, 3, "Duebook Vers. 5.04"));
    EXPECT_TRUE(ShowsCentred(menu, 24, "Choose from one of the above items"));
    // The pair gives the text colour first, then the background; the list/print menu below has the
    // same two the other way round.
    EXPECT_EQ(ColoursAt(menu, 3, 2), std::make_pair(1, 7));
  }
}

TEST_F(PayListTest, TheListPrintMenuIsWhiteOnBlueAndReturnsToTheFirstMenu) {
  WriteConfig("YES");
  Type(std::string(kListPrintMenu) + "6" + kLeaveProgram);
  ASSERT_TRUE(Run());

  // Three waits: the first menu, the list/print menu, and the first menu again after "6".
  ASSERT_EQ(Waits().size(), 3u);
  const ScreenModel& menu = Waits()[1];
  EXPECT_TRUE(ShowsCentred(menu, 3, "DATAFILE LIST/PRINT MENU"));
  EXPECT_TRUE(ShowsCentred(menu, 24, "Choose from one of the above items"));
  EXPECT_EQ(ColoursAt(menu, 3, 2), std::make_pair(7, 1));
  for (const char* item :
       {"DISPLAY a Datafile Entry", "List/Print all SELECTED Payables", "List/Print ALL Payables",
        "List/Print ALL Payables by Due Date", "List/Print All File Data", "RETURN to Main Menu"}) {
    EXPECT_TRUE(Shows(menu, item)) << item;
  }
  EXPECT_TRUE(ShowsCentred(Waits()[2], 3, "Duebook Vers. 5.04"));
  // A restart would put "paylist" ahead of "mainmenu"; item 6 only returns.
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
}

TEST_F(PayListTest, EachReportAsksListOrPrintUnderItsOwnTitle) {
  struct Case {
    const char* item;
    std::string title;
  };
  const Case cases[] = {
      {"2", "List/Print SELECTED Payables"},
      {"3", "List/Print All Payables"},
      {"4", "List/Print All Payables by Due Date"},
      {"5", "All File Data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ProgramSession session("paylist", RunPayList);
    session.WriteConfig();
    // Keys other than L and P are passed over.
    session.Type(std::string(kListPrintMenu) + c.item + "x");
    // The run does not finish, because the keys give out while the question still waits for L or
    // P.
    EXPECT_FALSE(session.Run());
    const ScreenModel& question = session.Waits().back();
    EXPECT_TRUE(ShowsCentred(question, 3, c.title));
    EXPECT_TRUE(ShowsCentred(question, 24, "Select: L=List; P=Print --> "));
    // The first menu, the list/print menu, the question before "x", and the same question after
    // it.
    EXPECT_EQ(session.Waits().size(), 4u);
  }
}

}  // namespace
}  // namespace duebook
