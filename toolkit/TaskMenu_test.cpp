#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/ScreenReading.h"
#include "toolkit/TaskProgram.h"
#include "toolkit/testing/ProgramSession.h"

namespace duebook {
namespace {

// A task program of the test's own: its files opened, then the menus the test gives it.
class TaskMenuTest : public ProgramTest {
 protected:
  TaskMenuTest()
      : ProgramTest("payedit", [this](Platform& platform) {
          TaskProgram program(platform, Program::kPayEdit, {.config = true});
          RunTaskProgram(program, [this, &program] { menus(program); });
        }) {
    WriteConfig();
  }

  // The action of an item that only notes that it ran.
  auto Noting(std::string name) {
    return [this, name] { ran.push_back(name); };
  }

  // Whether the item line of the menu on screen at row shows text.
  static bool ItemShows(const ScreenModel& screen, int row, const std::string& text) {
    return screen.RowText(row).find(text) != std::string::npos;
  }

  std::function<void(TaskProgram&)> menus;
  std::vector<std::string> ran;
};

TEST_F(TaskMenuTest, ChosenItemRunsItsOwnActionAndTheMenuComesBackUntilOneLeaves) {
  menus = [this](TaskProgram& program) {
    RunTaskMenuLoop(
        program, {.heading = "H E A D I N G"},
        {{"First", Noting("first")}, {"Second", Noting("second")}, {"Leave", LeaveMenu}});
  };
  Type("2\r3");
  ASSERT_TRUE(Run());
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
  ASSERT_EQ(Waits().size(), 3u);
  for (const ScreenModel& screen : Waits()) {
    EXPECT_TRUE(ShowsCentred(screen, 3, "Duebook Vers. 5.04"));
    EXPECT_TRUE(ShowsCentred(screen, 7, "H E A D I N G"));
    EXPECT_TRUE(ShowsCentred(screen, kMessageLine, "Choose from one of the above items"));
    EXPECT_TRUE(ItemShows(screen, 11, " 1  First"));
    EXPECT_TRUE(ItemShows(screen, 13, " 3  Leave"));
  }
}

TEST_F(TaskMenuTest, AnActionThatSaysLeaveEndsTheLoopAfterItRuns) {
  std::vector<MenuNext> nexts;
  menus = [this, &nexts](TaskProgram& program) {
    RunTaskMenuLoop(program, {.title = "LOOP"},
                    {{"Again", Noting("again")}, {"Last", [this] {
                                                    ran.push_back("last");
                                                    return MenuNext::kLeave;
                                                  }}});
    // One showing: what the chosen action says follows.
    for (int showing = 0; showing < 2; ++showing) {
      nexts.push_back(RunTaskMenu(program, {.title = "ONCE"},
                                  {{"Noted", Noting("noted")}, {"Left", LeaveMenu}}));
    }
  };
  Type(
      "12"
      "12");
  ASSERT_TRUE(Run());
  EXPECT_EQ(ran, (std::vector<std::string>{"again", "last", "noted"}));
  EXPECT_EQ(nexts, (std::vector<MenuNext>{MenuNext::kShowAgain, MenuNext::kLeave}));
}

// The menu's state is shared by every menu of the program: a shorter menu after a longer one
// shows its own items only.
TEST_F(TaskMenuTest, AShorterMenuShowsNoneOfTheLongerOnesItems) {
  menus = [this](TaskProgram& program) {
    RunTaskMenuLoop(program, kProgramMenuScreen,
                    {{"One", Noting("one")},
                     {"Sub-menu",
                      [&program, this] {
                        RunTaskMenu(program, {.title = "SUB"}, {{"Only", Noting("only")}});
                      }},
                     {"Three", LeaveMenu}});
  };
  Type("2\r3");
  ASSERT_TRUE(Run());
  EXPECT_EQ(ran, std::vector<std::string>{"only"});
  ASSERT_EQ(Waits().size(), 3u);
  const ScreenModel& sub = Waits()[1];
  EXPECT_TRUE(ShowsCentred(sub, 3, "SUB"));
  EXPECT_TRUE(ItemShows(sub, 11, " 1  Only"));
  EXPECT_EQ(Trimmed(TextAt(sub, 12, 2, 77)), "");
  EXPECT_EQ(Trimmed(TextAt(sub, 13, 2, 77)), "");
}

// A menu holds 1 to 10 items, as many as the option menu shows: one of 11 does not build, where
// it once built and threw std::out_of_range at its first showing, past the error trap.
template <std::size_t N>
constexpr bool kTaskMenuTakes = requires(TaskProgram& program, const MenuItem (&items)[N]) {
  RunTaskMenu(program, kProgramMenuScreen, items);
};
template <std::size_t N>
constexpr bool kTaskMenuLoopTakes = requires(TaskProgram& program, const MenuItem (&items)[N]) {
  RunTaskMenuLoop(program, kProgramMenuScreen, items);
};
template <std::size_t N>
constexpr bool kMenuTakes = requires(Console& console, OptionMenu& menu,
                                     const MenuItem (&items)[N]) {
  RunMenu(console, menu, true, items);
};
static_assert(kTaskMenuTakes<1> && kTaskMenuLoopTakes<1> && kMenuTakes<1>);
static_assert(kTaskMenuTakes<10> && kTaskMenuLoopTakes<10> && kMenuTakes<10>);
static_assert(!kTaskMenuTakes<11> && !kTaskMenuLoopTakes<11> && !kMenuTakes<11>);

}  // namespace
}  // namespace duebook
